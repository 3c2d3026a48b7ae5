#pragma once

#include <filesystem>

namespace engine {
class Engine;
}

namespace glint {

// Registers the templates of the screens built here under their names and loads the pictures
// they show from the content folder.
void RegisterScreenTemplates(engine::Engine& engine, const std::filesystem::path& contentDir);

}  // namespace glint
