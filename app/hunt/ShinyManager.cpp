/*
 * Holds the state of the current hunt (game, method, charm, counters and details) and announces
 * its changes through events. Counter changes share one path: a candidate value is transformed by
 * the method if it modifies the chain, clamped, stored and then announced. Loading and resetting
 * the data write the fields directly and raise no event from here. A selection is a game's ID plus
 * an index into that game's methods, and either may name nothing, so the chain operations first
 * check that a method exists.
 */
#include "hunt/ShinyManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Saturate.h"
#include "hunt/IntegerText.h"
#include "hunt/MigratedHunt.h"
#include "persistence/DataManager.h"

namespace glint {

namespace {
// A loaded counter is not clamped, so a step from it may cross the 32-bit limits.
int Stepped(int value, int step) { return engine::SaturateToInt(std::int64_t{value} + step); }

// Gives -1 for an empty list, so a range check against it rejects every id. Subtracting in the
// unsigned type would wrap to a huge index instead.
int LastIndex(std::size_t count) { return static_cast<int>(count) - 1; }

// Typed text that is not a number leaves the counters as they are.
std::optional<int> ParseTypedCounter(std::string_view valueText) {
  std::optional<int> value = ParseInt32(valueText);
  if (!value)
    engine::LogError("El valor introducido no es un número entero: \"" + std::string(valueText) +
                     "\"");
  return value;
}
}  // namespace

ShinyManager::ShinyManager(GameCatalog catalog) : catalog_(std::move(catalog)) {}

void ShinyManager::OnBegin() {
  // DataManager has to exist before this runs, since both subscriptions go through it.
  DataManager* data = DataManager::Instance();
  persistence_.push_back(data->onLoadUserData.Subscribe([this] { LoadData(); }));
  persistence_.push_back(data->onSaveUserData.Subscribe([this] { SaveData(); }));
  // The record read at boot overwrites these defaults.
  ResetData();
}

void ShinyManager::LoadData() {
  // Shared by the stored record and the migrated one, so both get the same check of the selection.
  // The PP counter is not part of the record and keeps its value.
  const auto apply = [this](const UserData& record) {
    gameSelected_ = record.gameSelected;
    modeSelected_ = record.modeSelected;
    _shinyCharm = record.shinyCharm;
    _chain = record.chain;
    inView1_ = record.view1;
    showPercentage_ = record.percent;
    details_ = record.details;
    // The games may have changed since the save: a selection that names none of them would
    // leave the hunt screen without a method.
    if (mode() != nullptr || GetGames().empty()) return;
    engine::LogWarning("La selección guardada (juego " + std::to_string(record.gameSelected) +
                       ", modo " + std::to_string(record.modeSelected) +
                       ") ya no existe; se usa el primer juego y su primer modo");
    // Only the selection falls back; the count, charm and details of the record stay. With no
    // games at all the saved selection is left as it is.
    gameSelected_ = GetGames().front()->gameID;
    modeSelected_ = 0;
  };
  // A legacy save file read at this start-up takes the place of the stored record.
  if (const GameData_1_3* migrated = DataManager::ObsoleteRecord())
    return apply(MigratedHunt(*migrated));
  DataManager::LoadUserData<UserData>(apply);
}

void ShinyManager::SaveData() {
  UserData record{.gameSelected = gameSelected_,
                  .modeSelected = modeSelected_,
                  .shinyCharm = _shinyCharm,
                  .chain = _chain,
                  .view1 = inView1_,
                  .percent = showPercentage_,
                  .details = details_};
  DataManager::SaveUserData(record);
}

void ShinyManager::ResetData() {
  gameSelected_ = 0;
  modeSelected_ = 0;
  _shinyCharm = false;
  _chain = 0;
  _pp = 0;
  inView1_ = true;
  showPercentage_ = false;
  details_ = {};
}

const Game* ShinyManager::game() const { return GetGame(gameSelected_); }

// Null when no game is selected or the index is outside its list, which callers use as the test
// for a usable hunt.
const Mode* ShinyManager::mode() const {
  const Game* current = game();
  if (current == nullptr) return nullptr;
  return GetMode(current->gameID, modeSelected_);
}

// The id must lie between 0 and the number of games minus one and also match a game's ID. Choosing
// the current game again is accepted: it raises the events and returns to the first method.
void ShinyManager::ChangeGame(int id) {
  const std::vector<const Game*>& games = GetGames();
  if (id < 0 || id > LastIndex(games.size())) {
    engine::LogError("El juego introducido está vacío o ya está seleccionado: " +
                     std::to_string(id));
    return;
  }
  if (GetGame(id) == nullptr) {
    engine::LogError("No se ha encontrado el modo de juego seleccionado: " + std::to_string(id));
    return;
  }
  gameSelected_ = id;
  // Listeners run here while the old method index is still set; the new method is announced by the
  // ChangeMode call that follows.
  onGameChanged(game());
  ChangeMode(0);
}

void ShinyManager::ChangeNextGame() {
  const std::vector<const Game*>& games = GetGames();
  // With no game selected the cycle starts over at position 0.
  const Game* current = game();
  int next = current == nullptr ? 0 : current->gamePositionOrder + 1;
  if (next > LastIndex(games.size())) next = 0;
  // The cycle follows gamePositionOrder, not the order of the list or the IDs. With 7 games,
  // position 6 leads to 7, which is past the last index 6 and wraps to 0. A gap in the positions
  // stops the cycle with an error.
  const auto found = std::find_if(games.begin(), games.end(), [next](const Game* candidate) {
    return candidate->gamePositionOrder == next;
  });
  if (found == games.end()) {
    engine::LogError("No se ha encontrado el modo de juego seleccionado: " + std::to_string(next));
    return;
  }
  ChangeGame((*found)->gameID);
}

void ShinyManager::ChangeMode(int id) {
  const Game* current = game();
  // With no game the count is zero, so every id fails the range check and the null pointer is not
  // followed further down.
  const std::size_t count = current == nullptr ? 0 : current->modes.size();
  if (id < 0 || id > LastIndex(count)) {
    engine::LogError("El modo introducido está vacío o ya está seleccionado: " +
                     std::to_string(id));
    return;
  }
  if (current->modes[static_cast<std::size_t>(id)] == nullptr) {
    engine::LogError("No se ha encontrado el modo de juego seleccionado: " + std::to_string(id));
    return;
  }
  modeSelected_ = id;
  onModeChanged(mode());
}

void ShinyManager::ChangeNextMode() {
  const Game* current = game();
  const std::size_t count = current == nullptr ? 0 : current->modes.size();
  int next = modeSelected_ + 1;
  if (next > LastIndex(count)) next = 0;
  ChangeMode(next);
}

const Game* ShinyManager::GetGame(int id) const {
  for (const Game* candidate : GetGames())
    if (candidate->gameID == id) return candidate;
  return nullptr;
}

const Mode* ShinyManager::GetMode(int gameId, int modeId) const {
  const Game* owner = GetGame(gameId);
  if (owner == nullptr || modeId < 0 || modeId > LastIndex(owner->modes.size())) return nullptr;
  return owner->modes[static_cast<std::size_t>(modeId)];
}

// An unknown game or name also gives 0, so the result alone does not tell a match on the first
// method from no match.
int ShinyManager::GetModePos(int gameId, std::string_view modeName) const {
  const Game* owner = GetGame(gameId);
  if (owner == nullptr) return 0;
  for (std::size_t index = 0; index < owner->modes.size(); ++index) {
    const Mode* candidate = owner->modes[index];
    if (candidate != nullptr && candidate->name() == modeName) return static_cast<int>(index);
  }
  return 0;
}

int ShinyManager::ClampCounter(int value) {
  // Announced for each attempt to go over the top, before the value is cut back. Landing exactly
  // on the top raises nothing.
  if (value > counterTop_) onTopReached();
  return std::clamp(value, kCounterMin, counterTop_);
}

void ShinyManager::SetChain(int value) {
  const int before = _chain;
  // Stored before the events, so listeners that read the state see the new count. onChainChanged
  // follows every call, even when clamping leaves the count where it was; onChainMoved needs a
  // real difference.
  _chain = ClampCounter(value);
  onChainChanged(_chain);
  if (_chain != before) onChainMoved(before, _chain);
}

void ShinyManager::SetPP(int value) {
  _pp = ClampCounter(value);
  onPPChanged(_pp);
}

// The method must be non-null, which each caller checks first. The transform receives the wanted
// value rather than the current one, and its result is still clamped.
void ShinyManager::StoreChainCandidate(int candidate) {
  const Mode* current = mode();
  if (current->modifiesChain()) candidate = current->Chain(candidate);
  SetChain(candidate);
}

void ShinyManager::IncreaseChain() {
  if (mode() == nullptr) return;
  StoreChainCandidate(Stepped(_chain, 1));
}

void ShinyManager::DecreaseChain() {
  if (mode() == nullptr) return;
  StoreChainCandidate(Stepped(_chain, -1));
}

void ShinyManager::ChangeChainValue(std::string_view valueText) {
  if (mode() == nullptr) return;
  if (const std::optional<int> value = ParseTypedCounter(valueText)) StoreChainCandidate(*value);
}

// PP steps work without a selected method and skip the method's transform, unlike those of the
// chain.
void ShinyManager::IncreasePP() { SetPP(_pp + 1); }

void ShinyManager::DecreasePP() { SetPP(_pp - 1); }

void ShinyManager::ChangePPValue(std::string_view valueText) {
  if (const std::optional<int> value = ParseTypedCounter(valueText)) SetPP(*value);
}

void ShinyManager::ResetPP() { SetPP(0); }

void ShinyManager::Reset() {
  // Zero goes through the method's transform like typed text, so the stored count can differ from
  // 0, and onResetDone reports what was stored. With no method the chain stays and only PP is
  // cleared.
  ChangeChainValue("0");
  SetPP(0);
  onResetDone(_chain);
}

void ShinyManager::SetTargetName(std::string_view name) {
  details_.targetName = name;
  onDetailsChanged();
}

void ShinyManager::SetHuntNotes(std::string_view notes) {
  details_.huntNotes = notes;
  onDetailsChanged();
}

void ShinyManager::AddPhase(std::string_view name, std::string endedAt) {
  // Without a method the count could not be set back below, and the same encounters would be
  // counted in both the phase and the chain.
  if (mode() == nullptr) return;
  if (_chain <= 0) {
    engine::LogInfo("Una fase sin encuentros no se guarda");
    return;
  }
  // The count has to be copied into the phase before the next step resets it.
  details_.phases.push_back({.n = std::string(name), .ch = _chain, .d = std::move(endedAt)});
  ChangeChainValue("0");
  // Announced after the new count, so an undo history drops the ended phase's changes too.
  onPhasesChanged();
  onDetailsChanged();
}

void ShinyManager::ChangeCustomOdds(std::string_view valueText) {
  ChangeCustomNumber(&HuntDetails::customOdds, valueText);
}

void ShinyManager::ChangeCustomCharmRolls(std::string_view valueText) {
  ChangeCustomNumber(&HuntDetails::customCharmRolls, valueText);
}

// The member pointer picks which of the two numbers is set. "250" is stored and refreshes the
// odds; "0" and "abc" are logged and change nothing.
void ShinyManager::ChangeCustomNumber(int HuntDetails::*setting, std::string_view valueText) {
  const std::optional<int> value = ParseTypedCounter(valueText);
  if (value && *value >= 1) {
    details_.*setting = *value;
    onDetailsChanged();
    onProbabilityChanged(_chain);
    return;
  }
  if (value)
    engine::LogError("Las probabilidades propias son números enteros desde 1: " +
                     std::to_string(*value));
  // The fields show the odds still in use.
  onDetailsChanged();
}

// The Custom method's numbers are kept, so no change of odds is announced.
void ShinyManager::ClearDetails() {
  details_.targetName.clear();
  details_.huntNotes.clear();
  const bool hadPhases = !details_.phases.empty();
  details_.phases.clear();
  if (hadPhases) onPhasesChanged();
  onDetailsChanged();
}

// Replaces the Custom method's numbers too, hence the odds event besides the other two.
void ShinyManager::SetDetails(HuntDetails details) {
  details_ = std::move(details);
  onPhasesChanged();
  onDetailsChanged();
  onProbabilityChanged(_chain);
}

void ShinyManager::SetShinyCharm(bool value) {
  _shinyCharm = value;
  onShinyCharmChanged(_shinyCharm);
  onProbabilityChanged(_chain);
}

void ShinyManager::ChangeShinyCharmValue() { SetShinyCharm(!_shinyCharm); }

// Raises no event; the caller gets the new view back and has to act on it.
bool ShinyManager::ChangeView() {
  inView1_ = !inView1_;
  return inView1_;
}

// The odds stay the same, but their text changes form, so the same event makes listeners write it
// again.
void ShinyManager::ChangeProbabilityView() {
  showPercentage_ = !showPercentage_;
  onProbabilityChanged(_chain);
}

}  // namespace glint
