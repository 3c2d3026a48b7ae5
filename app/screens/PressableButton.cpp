/*
 * Extends the plain text button with depth: a shadow offset by 6 units on both axes and a press
 * animation given the same distance. Both read kSink, so changing it keeps the button landing on
 * its shadow.
 */
#include "screens/PressableButton.h"

#include "engine/ui/Shadow.h"
#include "screens/ScreenParts.h"
#include "ui/ButtonUIAnimation.h"

namespace glint::parts {

namespace {
// The shadow lies exactly where a pressed button sinks to.
constexpr float kSink = 6.0f;
constexpr engine::ui::Color kShadow = engine::ui::Color::Hex(0x000000, 0.45f);
}  // namespace

engine::ui::Button& AddPressableButton(engine::GameObject& parent, std::string name,
                                       const engine::ui::Layout& layout, engine::ui::Color color,
                                       const std::string& textId,
                                       const engine::ui::TextStyle& captionStyle,
                                       std::function<void()> onClick) {
  engine::ui::Button& button = AddTextButton(parent, std::move(name), layout, color, textId,
                                             captionStyle, std::move(onClick));
  // Both components go on the button's own object, beside the image and the click handler, rather
  // than on a child.
  engine::GameObject& object = button.gameObject();
  object.AddComponent<engine::ui::Shadow>(engine::ui::Vec2{kSink, kSink}, kShadow);
  object.AddComponent<ButtonUIAnimation>().dist = kSink;
  return button;
}

}  // namespace glint::parts
