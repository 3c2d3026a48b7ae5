#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Event.h"
#include "engine/Record.h"
#include "frame/SingletonAsset.h"
#include "hunt/KeptHunt.h"
#include "hunt/UndoHistory.h"

namespace glint {

class ShinyManager;
class TimeManager;

// The hunts a player runs beside the current one, a game or a save file each. The current hunt
// stays the hunt state's own; switching puts it here and takes the other one out through the
// hunt state's and the timer's operations, so rules, events and the clock hold as for any hunt.
// Each hunt keeps its own undo history while it is aside.
class KeptHunts : public SingletonAsset<KeptHunts> {
 public:
  struct UserData {
    static constexpr std::string_view key = "KeptHunts+UserData";
    std::vector<KeptHunt> hunts = {};

    static constexpr auto Fields() { return std::tuple{engine::Field("hunts", &UserData::hunts)}; }
  };

  KeptHunts(ShinyManager& hunt, TimeManager& timer, UndoHistory& history)
      : hunt_(hunt), timer_(timer), history_(history) {}

  void OnBegin() override;
  void LoadData();
  void SaveData();

  // The kept hunts, the one kept longest first.
  const std::vector<KeptHunt>& hunts() const { return hunts_; }
  // The current hunt as it would be kept.
  KeptHunt Current() const;

  // Keeps the current hunt and starts a fresh one of the same game and method.
  void NewHunt();
  // Makes the kept hunt at `index` the current one; the one it replaces is kept last.
  void ResumeHunt(std::size_t index);
  // The next kept hunt, for the key that cycles through them; nothing with none kept.
  void ResumeNextHunt();
  // Removes the kept hunt at `index`; it is set aside until the next removal.
  void RemoveHunt(std::size_t index);
  // Puts the hunt removed last back in its place.
  void RestoreRemovedHunt();
  // Hunts carried over from elsewhere, kept after these.
  void AddHunts(std::vector<KeptHunt> added);

  // The list changed.
  engine::Event<> onHuntsChanged;
  engine::Event<> onHuntRemoved;

 private:
  struct Aside {
    KeptHunt hunt;
    UndoHistory::Changes changes;
  };

  Aside TakeCurrent();
  void Run(Aside aside);

  ShinyManager& hunt_;
  TimeManager& timer_;
  UndoHistory& history_;
  std::vector<KeptHunt> hunts_;
  // The undo histories of the kept hunts, beside them; a new start has none.
  std::vector<UndoHistory::Changes> changes_;
  std::unique_ptr<Aside> removed_;
  std::size_t removedIndex_ = 0;
  engine::Subscriptions persistence_;
};

}  // namespace glint
