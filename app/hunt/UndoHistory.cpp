/*
 * Stores counter moves as before/after pairs and replays them as typed values. Undo passes the
 * newest pair from done_ to undone_ and Redo passes it back, while a newly recorded move empties
 * undone_. context_ names the game and method the pairs belong to.
 */
#include "hunt/UndoHistory.h"

#include <string>

#include "engine/Log.h"
#include "hunt/ShinyManager.h"
#include "persistence/DataManager.h"

namespace glint {

void UndoHistory::OnBegin() {
  subscriptions_.push_back(
      hunt_.onChainMoved.Subscribe([this](int before, int after) { Record(before, after); }));
  // A change of game announces the new game's first method too.
  subscriptions_.push_back(
      hunt_.onModeChanged.Subscribe([this](const Mode*) { OnSelectionChanged(); }));
  subscriptions_.push_back(hunt_.onPhasesChanged.Subscribe([this] { Clear(); }));
  if (DataManager* data = DataManager::Instance())
    subscriptions_.push_back(data->onLoadUserData.Subscribe([this] { Clear(); }));
}

UndoHistory::Context UndoHistory::Current() const {
  return {.game = hunt_.gameSelected(), .mode = hunt_.modeSelected()};
}

void UndoHistory::OnSelectionChanged() {
  // Picking the method already in use keeps the hunt going.
  if (Current() == context_) return;
  Clear();
}

void UndoHistory::Clear() {
  // Updated even when both lists are empty, since Record compares the next move with it.
  context_ = Current();
  if (done_.empty() && undone_.empty()) return;
  done_.clear();
  undone_.clear();
  onHistoryChanged();
}

UndoHistory::Changes UndoHistory::Take() {
  Changes taken{.done = std::move(done_), .undone = std::move(undone_), .context = context_};
  // A moved-from container has no guaranteed content, so both are emptied explicitly.
  done_.clear();
  undone_.clear();
  context_ = Current();
  onHistoryChanged();
  return taken;
}

void UndoHistory::PutBack(Changes changes) {
  done_ = std::move(changes.done);
  undone_ = std::move(changes.undone);
  context_ = changes.context;
  onHistoryChanged();
}

void UndoHistory::Record(int before, int after) {
  if (replaying_) return;
  // The hunt's plain selection setters announce nothing, so a move can be the first sign of
  // another game or method.
  if (Current() != context_) Clear();
  done_.push_back({before, after});
  if (done_.size() > kDepth) done_.pop_front();
  undone_.clear();
  onHistoryChanged();
}

void UndoHistory::Apply(int value) {
  // Relies on onChainMoved arriving before ChangeChainValue returns; otherwise Record would store
  // the replay as a new move and empty undone_.
  replaying_ = true;
  hunt_.ChangeChainValue(std::to_string(value));
  replaying_ = false;
}

void UndoHistory::Undo() {
  if (done_.empty()) {
    engine::LogInfo("No hay cambios del contador que deshacer");
    return;
  }
  const Change change = done_.back();
  done_.pop_back();
  Apply(change.before);
  // The pair stays whole: undoing 5 to 8 writes 5, and Redo later writes 8.
  undone_.push_back(change);
  onHistoryChanged();
}

void UndoHistory::Redo() {
  if (undone_.empty()) {
    engine::LogInfo("No hay cambios del contador que rehacer");
    return;
  }
  const Change change = undone_.back();
  undone_.pop_back();
  Apply(change.after);
  done_.push_back(change);
  onHistoryChanged();
}

}  // namespace glint
