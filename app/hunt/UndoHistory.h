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
//
// The changes belong to the hunt they were made in. Another game or method, a record loaded
// into the hunt or a hunt taken from a file drops them all: an undo there would write the
// count of a different hunt under this one's odds and time. Undo never switches the game or
// method back, which a user would not expect of it. A phase that ends drops them too. A hunt
// that is kept aside takes its changes with it and brings them back when it runs again.
class UndoHistory : public SingletonAsset<UndoHistory> {
 public:
  static constexpr std::size_t kDepth = 20;

  explicit UndoHistory(ShinyManager& hunt) : hunt_(hunt) {}

  void OnBegin() override;

  bool canUndo() const { return !done_.empty(); }
  bool canRedo() const { return !undone_.empty(); }
  void Undo();
  void Redo();
  // The hunt was replaced from outside: nothing before it can be taken back.
  void Clear();

  // Either list changed.
  engine::Event<> onHistoryChanged;

  struct Change {
    int before = 0;
    int after = 0;
  };

  // The game and method a change was made in.
  struct Context {
    int game = 0;
    int mode = 0;
    bool operator==(const Context&) const = default;
  };

  // The changes of one hunt, kept aside while another hunt runs.
  struct Changes {
    std::deque<Change> done = {};
    std::vector<Change> undone = {};
    Context context = {};
  };

  // Hands over this hunt's changes and starts with none.
  Changes Take();
  // Puts back the changes of the hunt that runs again.
  void PutBack(Changes changes);

 private:
  Context Current() const;
  void Record(int before, int after);
  void Apply(int value);
  void OnSelectionChanged();

  ShinyManager& hunt_;
  std::deque<Change> done_;
  std::vector<Change> undone_;
  Context context_;
  // A change made by Undo or Redo is not one of the user's own.
  bool replaying_ = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
