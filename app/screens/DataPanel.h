#pragma once

namespace engine {
class GameObject;
}

namespace glint {

struct ScreenManagers;

// The template of the panel "DataPanel": the stream overlay switch, the file path, export,
// the chain table, import with its confirmation, and the way to the statistics.
void BuildDataPanel(engine::GameObject& root, const ScreenManagers& managers);

}  // namespace glint
