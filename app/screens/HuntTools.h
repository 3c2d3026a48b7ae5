#pragma once

namespace engine {
class GameObject;
}

namespace glint {

class ShinyManager;

// Where the tools' row starts under the top of the hunt screen's body, in canvas pixels.
inline constexpr float kHuntToolsTop = 664.0f;

// The hunt screen's tools beside the counter, in both layouts: Undo and Redo over the counter,
// under the odds the chance of having met the shiny by now and the counter's step, and the
// desktop's keys. Built after both layouts, whose + buttons the keys stand in for.
void BuildHuntTools(engine::GameObject& gameUI, ShinyManager& hunt);

}  // namespace glint
