#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextStyle.h"

namespace glint::parts {

// A button that sits on a drop shadow and sinks onto it while pressed, with a localised caption
// "Text". Named after the operation it calls, like every button.
engine::ui::Button& AddPressableButton(engine::GameObject& parent, std::string name,
                                       const engine::ui::Layout& layout, engine::ui::Color color,
                                       const std::string& textId,
                                       const engine::ui::TextStyle& captionStyle,
                                       std::function<void()> onClick);

}  // namespace glint::parts
