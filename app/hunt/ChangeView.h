#pragma once

#include <string>

#include "engine/Component.h"

namespace engine::ui {
class Group;
class Image;
}  // namespace engine::ui

namespace glint {

// The hunt screen's layout switch: shows one of the two layouts and the switch picture that
// goes with it.
class ChangeView : public engine::Component {
 public:
  struct Fields {
    engine::ui::Image* viewImage = nullptr;
    std::string view1Sprite;
    std::string view2Sprite;
    engine::ui::Group* cgView1 = nullptr;
    engine::ui::Group* cgView2 = nullptr;
  };

  explicit ChangeView(Fields fields) : fields_(std::move(fields)) {}

  void Start() override;

  // The switch button: toggles the hunt state's layout and shows the new one.
  void ChangeViewUI();
  void UpdateUI(bool inView1);

 private:
  Fields fields_;
};

}  // namespace glint
