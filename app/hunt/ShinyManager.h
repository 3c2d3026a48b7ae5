#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Event.h"
#include "engine/Record.h"
#include "frame/SingletonAsset.h"
#include "hunt/Game.h"
#include "hunt/GameCatalog.h"
#include "hunt/HuntDetails.h"
#include "hunt/Mode.h"

namespace glint {

// The running hunt: the selected game and method, the encounter counter (the chain), the PP
// counter, the shiny charm and two view preferences of the hunt screen. Every change goes
// through an operation that clamps the value and announces it.
class ShinyManager : public SingletonAsset<ShinyManager> {
 public:
  // The persisted hunt state; PP is not kept.
  struct UserData {
    static constexpr std::string_view key = "ShinyManager+UserData";
    int gameSelected = 0;
    int modeSelected = 0;
    bool shinyCharm = false;
    int chain = 0;
    bool view1 = true;
    bool percent = false;
    // Written only when it differs from a fresh hunt's, so older stores read as before.
    HuntDetails details = {};

    static constexpr auto Fields() {
      return std::tuple{engine::Field("gameSelected", &UserData::gameSelected),
                        engine::Field("modeSelected", &UserData::modeSelected),
                        engine::Field("shinyCharm", &UserData::shinyCharm),
                        engine::Field("chain", &UserData::chain),
                        engine::Field("view1", &UserData::view1),
                        engine::Field("percent", &UserData::percent),
                        engine::OptionalField("details", &UserData::details)};
    }
  };

  explicit ShinyManager(GameCatalog catalog);

  void OnBegin() override;
  // Persistence handlers: loading writes the fields directly, without events or clamping.
  void LoadData();
  void SaveData();
  // Back to the defaults, without events.
  void ResetData();

  // Selection.
  int gameSelected() const { return gameSelected_; }
  void SetGameSelected(int id) { gameSelected_ = id; }
  int modeSelected() const { return modeSelected_; }
  void SetModeSelected(int id) { modeSelected_ = id; }
  // The selected game, or null when no game has the selected identity.
  const Game* game() const;
  // The selected method of the selected game, or null.
  const Mode* mode() const;
  void ChangeGame(int id);
  void ChangeNextGame();
  void ChangeMode(int id);
  void ChangeNextMode();

  // Lookups for saved chains.
  const Game* GetGame(int id) const;
  const Mode* GetMode(int gameId, int modeId) const;
  // The index of the first method of the game named exactly `modeName`, or 0 when none is.
  int GetModePos(int gameId, std::string_view modeName) const;
  const std::vector<const Game*>& GetGames() const { return catalog_.games(); }

  // Counters, each kept within kCounterMin..counterTop(): kCounterMax, or
  // kCounterMaxPastLimit while counting past the limit is switched on.
  static constexpr int kCounterMin = 0;
  static constexpr int kCounterMax = 9999;
  static constexpr int kCounterMaxPastLimit = 999'999'999;
  int counterTop() const { return counterTop_; }
  void SetCounterTop(int top) { counterTop_ = top; }
  int chain() const { return _chain; }
  void SetChain(int value);
  int pp() const { return _pp; }
  void SetPP(int value);
  void IncreaseChain();
  void DecreaseChain();
  void ChangeChainValue(std::string_view valueText);
  void IncreasePP();
  void DecreasePP();
  void ChangePPValue(std::string_view valueText);
  void ResetPP();
  // Counter and PP back to 0, as after a saved chain.
  void Reset();

  // What the hunt is after, its notes, its phases and the Custom method's odds.
  const HuntDetails& details() const { return details_; }
  void SetTargetName(std::string_view name);
  void SetHuntNotes(std::string_view notes);
  // Ends the phase at the current count, with an optional name and when it ended as displayed,
  // and counts the next one from 0. Nothing at a count of 0, where no phase was hunted.
  void AddPhase(std::string_view name, std::string endedAt);
  // The Custom method's 1/N and its rolls with the charm, each a whole number from 1.
  void ChangeCustomOdds(std::string_view valueText);
  void ChangeCustomCharmRolls(std::string_view valueText);
  // Back to a fresh hunt's target, notes and phases, as after a saved chain; the Custom odds
  // stay for the next hunt.
  void ClearDetails();
  // Takes the details of a hunt carried over from elsewhere.
  void SetDetails(HuntDetails details);

  // Switches and views.
  bool shinyCharm() const { return _shinyCharm; }
  void SetShinyCharm(bool value);
  void ChangeShinyCharmValue();
  bool inView1() const { return inView1_; }
  void SetInView1(bool value) { inView1_ = value; }
  bool showPercentage() const { return showPercentage_; }
  void SetShowPercentage(bool value) { showPercentage_ = value; }
  // Toggles the hunt screen's layout and returns the new value of inView1.
  bool ChangeView();
  void ChangeProbabilityView();

  engine::Event<const Game*> onGameChanged;
  engine::Event<const Mode*> onModeChanged;
  engine::Event<int> onChainChanged;
  // The counter went from the first value to the second; announced after onChainChanged.
  engine::Event<int, int> onChainMoved;
  engine::Event<int> onPPChanged;
  // A count or PP value above counterTop() was brought down to it.
  engine::Event<> onTopReached;
  engine::Event<int> onResetDone;
  engine::Event<bool> onShinyCharmChanged;
  engine::Event<int> onProbabilityChanged;
  // The target, notes, phases or Custom odds changed.
  engine::Event<> onDetailsChanged;
  // A phase was added, or the phases were cleared or replaced.
  engine::Event<> onPhasesChanged;

 private:
  // The candidate of a counter operation, passed through the method's rule when it has one.
  void StoreChainCandidate(int candidate);
  // Takes a whole number from 1 for one of the Custom method's settings.
  void ChangeCustomNumber(int HuntDetails::*setting, std::string_view valueText);

  int ClampCounter(int value);

  GameCatalog catalog_;
  int counterTop_ = kCounterMax;
  int gameSelected_ = 0;
  int modeSelected_ = 0;
  bool _shinyCharm = false;
  int _chain = 0;
  int _pp = 0;
  bool inView1_ = true;
  bool showPercentage_ = false;
  HuntDetails details_;
  engine::Subscriptions persistence_;
};

}  // namespace glint
