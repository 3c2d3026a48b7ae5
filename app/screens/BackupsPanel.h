#pragma once

namespace engine {
class GameObject;
}

namespace glint {

struct ScreenManagers;

// The template of the panel "BackupsPanel": the store's backups, newest first, each of which
// can be put back after a confirmation. Filled once per opening.
void BuildBackupsPanel(engine::GameObject& root, const ScreenManagers& managers);

}  // namespace glint
