#pragma once

#include <deque>
#include <vector>

#include "engine/Event.h"
#include "frame/SingletonAsset.h"

namespace glint {

class ShinyManager;

// The last counter changes (taps, typed values, resets), to take back and to do again. It lives
// in memory only: a new start of the app begins with none. Going back is a typed value of the
// counter, so the method's rule and the timer see it as any other change.
class UndoHistory : public SingletonAsset<UndoHistory> {
 public:
  static constexpr std::size_t kDepth = 20;

  explicit UndoHistory(ShinyManager& hunt) : hunt_(hunt) {}

  void OnBegin() override;

  bool canUndo() const { return !done_.empty(); }
  bool canRedo() const { return !undone_.empty(); }
  void Undo();
  void Redo();

  // Either list changed.
  engine::Event<> onHistoryChanged;

 private:
  struct Change {
    int before = 0;
    int after = 0;
  };

  void Record(int before, int after);
  void Apply(int value);

  ShinyManager& hunt_;
  std::deque<Change> done_;
  std::vector<Change> undone_;
  // A change made by Undo or Redo is not one of the user's own.
  bool replaying_ = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
