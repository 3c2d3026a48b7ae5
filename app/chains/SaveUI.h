#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class InputField;
class Text;
}  // namespace engine::ui

namespace glint {

// The save panel: shows the count being saved and takes the chain's name. The name field
// passes its text to the chain store and the confirm control saves; both are wired by the
// panel's template.
class SaveUI : public engine::Component {
 public:
  struct Fields {
    // Shows the encounter count being saved.
    engine::ui::Text* chain = nullptr;
    engine::ui::InputField* inputField = nullptr;
    // The confirm control, usable only with a name that would be kept.
    engine::ui::Button* saveButton = nullptr;
    // Shown in the field while it is empty.
    engine::GameObject* placeholder = nullptr;
  };

  explicit SaveUI(Fields fields) : fields_(fields) {}

  // Focuses the name field, so the keyboard comes up, and shows the count.
  void Start() override;
  void OnDestroy() override;

 private:
  void UpdateControls();

  Fields fields_;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
