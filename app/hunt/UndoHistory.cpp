/*
 * Records counter changes on one stack and moves them to a second one as they are undone. Undo and
 * Redo replay a change through the hunt's own value change, and a fresh change empties the redo
 * stack.
 */
#include "hunt/UndoHistory.h"

#include <string>

#include "engine/Log.h"
#include "hunt/ShinyManager.h"

namespace glint {

void UndoHistory::OnBegin() {
  subscriptions_.push_back(
      hunt_.onChainMoved.Subscribe([this](int before, int after) { Record(before, after); }));
}

void UndoHistory::Record(int before, int after) {
  if (replaying_) return;
  done_.push_back({before, after});
  // The 21st change pushes out the oldest, which can then no longer be undone.
  if (done_.size() > kDepth) done_.pop_front();
  undone_.clear();
  onHistoryChanged();
}

void UndoHistory::Apply(int value) {
  // While this is set, Record ignores the moves the call raises; recording them would clear the
  // redo list.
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
