#pragma once

#include <filesystem>

#include "screens/ScreenManagers.h"

namespace engine {
class Engine;
}

namespace glint {

// Registers the templates of the screens built here under their names and loads the pictures
// they show from the content folder. The screens' controls drive the given managers.
void RegisterScreenTemplates(engine::Engine& engine, const std::filesystem::path& contentDir,
                             const ScreenManagers& managers);

}  // namespace glint
