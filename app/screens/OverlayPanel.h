#pragma once

namespace engine {
class GameObject;
}

namespace glint {

struct ScreenManagers;

// The template of the panel "OverlayPanel": the live overlay's address and files, and the
// style of its page.
void BuildOverlayPanel(engine::GameObject& root, const ScreenManagers& managers);

}  // namespace glint
