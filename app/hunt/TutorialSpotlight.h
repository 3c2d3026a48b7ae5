#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {
class RectTransform;
}

namespace glint {

// A tutorial page's spotlight: veils the whole screen but the controls the page is about, and
// covers those with a tinted pane, so the screen under the tutorial takes no touch. The
// controls are found by name among the shown objects outside the page; the spotlight follows
// them when they move.
class TutorialSpotlight : public engine::Component {
 public:
  struct Fields {
    std::vector<std::string> targets;
    // The veil's four sides around the hole, and the pane over it.
    engine::ui::RectTransform* top = nullptr;
    engine::ui::RectTransform* bottom = nullptr;
    engine::ui::RectTransform* left = nullptr;
    engine::ui::RectTransform* right = nullptr;
    engine::ui::RectTransform* pane = nullptr;
  };

  explicit TutorialSpotlight(Fields fields) : fields_(std::move(fields)) {}

  void Start() override;
  void Update() override;

  // The screen area the page points at: the targets' rectangles with some room around them.
  engine::ui::Rect hole() const { return hole_; }

 private:
  std::optional<engine::ui::Rect> FindHole() const;
  void Place(const engine::ui::Rect& hole);

  Fields fields_;
  engine::ui::Rect hole_;
};

}  // namespace glint
