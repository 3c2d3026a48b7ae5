#pragma once

namespace engine {
class GameObject;
}

namespace glint {

class ShinyManager;

// The hunt screen's tools beside the counter, in both layouts: Undo and Redo over the counter,
// and under the odds the chance of having met the shiny by now and the counter's step.
void BuildHuntTools(engine::GameObject& gameUI, ShinyManager& hunt);

}  // namespace glint
