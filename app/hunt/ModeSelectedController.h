#pragma once

#include <string_view>

#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace glint {

// A small badge of the game and method in use, driven only by authored control events.
class ModeSelectedController : public engine::Component {
 public:
  struct Fields {
    engine::GameObject* xy_image = nullptr;
    engine::GameObject* ao_image = nullptr;
    engine::GameObject* sl_image = nullptr;
    engine::ui::Text* mode_text = nullptr;
    engine::GameObject* charm = nullptr;
  };

  explicit ModeSelectedController(Fields fields) : fields_(fields) {}

  // Shows the badge of the game with that name (exact, case-sensitive) and the method's name.
  void SetGameAndMode(std::string_view game, std::string_view mode);
  void SetCharm(bool charm);

 private:
  Fields fields_;
};

}  // namespace glint
