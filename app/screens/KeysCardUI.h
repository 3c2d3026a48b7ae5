#pragma once

#include <array>

#include "engine/Component.h"
#include "hunt/KeyMap.h"

namespace engine::ui {
class Text;
}

namespace glint {

// Fills the keys card from the key map as it is when the card opens, so an edit of the file
// shows once the window has the focus back.
class KeysCardUI : public engine::Component {
 public:
  struct Row {
    KeyAction action;
    engine::ui::Text* keys = nullptr;
  };
  struct Fields {
    std::array<Row, 5> rows;
    engine::ui::Text* file = nullptr;
    engine::ui::Text* globalKeys = nullptr;
  };

  explicit KeysCardUI(Fields fields) : fields_(fields) {}

  void Show();
  void Hide();
  void ChangeGlobalKeys();

 private:
  void ShowGlobalKeys();
  Fields fields_;
};

}  // namespace glint
