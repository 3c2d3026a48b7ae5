#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine::ui {
class Button;
}

namespace glint {

class UndoHistory;

// The hunt screen's Undo and Redo buttons, usable only while there is something to take back
// or to do again.
class UndoButtonsUI : public engine::Component {
 public:
  UndoButtonsUI(engine::ui::Button& undo, engine::ui::Button& redo, UndoHistory& history)
      : undo_(undo), redo_(redo), history_(history) {}

  void Start() override;
  void OnDestroy() override;

 private:
  void UpdateUI();

  engine::ui::Button& undo_;
  engine::ui::Button& redo_;
  UndoHistory& history_;
  engine::Subscription historyChanged_;
};

}  // namespace glint
