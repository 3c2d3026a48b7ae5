#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "overlay/OverlayStyle.h"

namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

namespace glint {

class OverlayManager;

// The live overlay's panel: where the page is served and the files are written
// (OverlayAddress), and the page's style: port, text size, colour, outline and lines shown.
class OverlayPanelUI : public engine::Component {
 public:
  struct Fields {
    engine::ui::Text* address = nullptr;
    engine::ui::Text* files = nullptr;
    engine::ui::Text* portCaption = nullptr;
    engine::ui::InputField* portField = nullptr;
    engine::ui::Text* textSize = nullptr;
    engine::ui::Text* colour = nullptr;
    engine::ui::Text* outline = nullptr;
    std::array<engine::ui::Text*, OverlayStyle::kLineCount> lines = {};
  };

  OverlayPanelUI(OverlayManager& overlay, OverlayStyle& style, Fields fields)
      : overlay_(overlay), style_(style), fields_(fields) {}

  void Start() override;
  // The address follows the server and the pages that open and close.
  void Update() override;
  void OnDestroy() override;

  void ChangePort(const std::string& text);
  void Smaller() { style_.ChangeTextSize(-1); }
  void Larger() { style_.ChangeTextSize(1); }
  void NextColour() { style_.NextColour(); }
  void ChangeOutline() { style_.ChangeOutline(); }
  void ChangeLine(OverlayStyle::Line line) { style_.ChangeLine(line); }

 private:
  void ShowStyle();
  std::string AddressText() const;
  std::string FilesText() const;

  OverlayManager& overlay_;
  OverlayStyle& style_;
  Fields fields_;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
