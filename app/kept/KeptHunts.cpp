/*
 * Holds the hunts set aside while another one runs, and swaps them with it. hunts_ and changes_
 * are parallel lists, so an insertion or removal in one needs the same in the other before
 * onHuntsChanged is announced. TakeCurrent captures the running hunt with its clock and undo
 * changes, and Run writes such a capture back. Only the hunts are saved, not their undo changes.
 */
#include "kept/KeptHunts.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "hunt/ShinyManager.h"
#include "persistence/DataManager.h"
#include "timer/TimeManager.h"

namespace glint {

void KeptHunts::OnBegin() {
  DataManager* data = DataManager::Instance();
  persistence_.push_back(data->onLoadUserData.Subscribe([this] { LoadData(); }));
  persistence_.push_back(data->onSaveUserData.Subscribe([this] { SaveData(); }));
}

void KeptHunts::LoadData() {
  DataManager::LoadUserData<UserData>([this](UserData&& record) {
    hunts_ = std::move(record.hunts);
    // Stored hunts carry no undo changes, so each gets an empty entry to keep the lists the same
    // length.
    changes_ = std::vector<UndoHistory::Changes>(hunts_.size());
    // A removed hunt belongs to the list just replaced and must not be restored into the loaded
    // one.
    removed_.reset();
    onHuntsChanged();
  });
}

void KeptHunts::SaveData() { DataManager::SaveUserData(UserData{.hunts = hunts_}); }

KeptHunt KeptHunts::Current() const {
  return {.game = hunt_.gameSelected(),
          .mode = hunt_.modeSelected(),
          .chain = hunt_.chain(),
          .shinyCharm = hunt_.shinyCharm(),
          .seconds = timer_.timePassed(),
          .details = hunt_.details(),
          .paused = timer_.isPaused()};
}

// Empties the undo history as it captures it, so call this only when another hunt is about to run.
KeptHunts::Aside KeptHunts::TakeCurrent() {
  return {.hunt = Current(), .changes = history_.Take()};
}

void KeptHunts::Run(Aside aside) {
  const KeptHunt& kept = aside.hunt;
  // The game goes before the method, because changing the game also selects a method and would
  // override an earlier choice.
  hunt_.ChangeGame(kept.game);
  hunt_.ChangeMode(kept.mode);
  hunt_.SetShinyCharm(kept.shinyCharm);
  hunt_.SetDetails(kept.details);
  hunt_.ChangeChainValue(std::to_string(kept.chain));
  // After the count, which would otherwise start a paused clock again.
  timer_.TakeOver(kept.seconds, kept.paused, kept.chain);
  // Last, because the steps above make the history clear itself or record the jump to the kept
  // count; this overwrites both lists.
  history_.PutBack(std::move(aside.changes));
}

void KeptHunts::NewHunt() {
  Aside current = TakeCurrent();
  // The same game and method, as the next hunt is most often another save file of them.
  KeptHunt fresh{
      .game = current.hunt.game, .mode = current.hunt.mode, .shinyCharm = current.hunt.shinyCharm};
  // Of the details, only the Custom odds carry over; target, notes and phases start fresh.
  fresh.details.customOdds = current.hunt.details.customOdds;
  fresh.details.customCharmRolls = current.hunt.details.customCharmRolls;
  hunts_.push_back(std::move(current.hunt));
  changes_.push_back(std::move(current.changes));
  Run({.hunt = fresh, .changes = {.context = {.game = fresh.game, .mode = fresh.mode}}});
  onHuntsChanged();
}

void KeptHunts::ResumeHunt(std::size_t index) {
  if (index >= hunts_.size()) {
    engine::LogError("No hay ninguna caza guardada en la posición " + std::to_string(index));
    return;
  }
  // Taken out before the running hunt is appended: with A and B kept and C running, index 0 leaves
  // B and C kept and A running.
  Aside resumed{.hunt = std::move(hunts_[index]), .changes = std::move(changes_[index])};
  hunts_.erase(hunts_.begin() + static_cast<std::ptrdiff_t>(index));
  changes_.erase(changes_.begin() + static_cast<std::ptrdiff_t>(index));
  Aside current = TakeCurrent();
  hunts_.push_back(std::move(current.hunt));
  changes_.push_back(std::move(current.changes));
  Run(std::move(resumed));
  onHuntsChanged();
}

void KeptHunts::ResumeNextHunt() {
  if (hunts_.empty()) {
    engine::LogInfo("No hay otras cazas a las que pasar");
    return;
  }
  // The current hunt goes last, so repeated presses visit every kept hunt in turn.
  ResumeHunt(0);
}

void KeptHunts::RemoveHunt(std::size_t index) {
  if (index >= hunts_.size()) {
    engine::LogError("No hay ninguna caza guardada en la posición " + std::to_string(index));
    return;
  }
  // Holds one hunt only, so a further removal replaces it and the earlier one can no longer be
  // restored.
  removed_ = std::make_unique<Aside>(
      Aside{.hunt = std::move(hunts_[index]), .changes = std::move(changes_[index])});
  removedIndex_ = index;
  hunts_.erase(hunts_.begin() + static_cast<std::ptrdiff_t>(index));
  changes_.erase(changes_.begin() + static_cast<std::ptrdiff_t>(index));
  onHuntRemoved();
  onHuntsChanged();
}

void KeptHunts::RestoreRemovedHunt() {
  if (removed_ == nullptr) return;
  // The old index is reused even if other hunts have moved meanwhile, so the neighbours may
  // differ; the cap keeps the insertion within the list.
  const auto at = static_cast<std::ptrdiff_t>(std::min(removedIndex_, hunts_.size()));
  hunts_.insert(hunts_.begin() + at, std::move(removed_->hunt));
  changes_.insert(changes_.begin() + at, std::move(removed_->changes));
  removed_.reset();
  onHuntsChanged();
}

void KeptHunts::AddHunts(std::vector<KeptHunt> added) {
  for (KeptHunt& hunt : added) hunts_.push_back(std::move(hunt));
  // The new hunts sit at the end, so growing this list gives them the empty entries and leaves the
  // earlier pairs aligned.
  changes_.resize(hunts_.size());
  onHuntsChanged();
}

}  // namespace glint
