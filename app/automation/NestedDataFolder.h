#pragma once

#include <filesystem>

namespace glint {

// Versions before this one kept their data one level deeper, in a "Glint" folder inside the
// data folder. Moves what that folder holds up into `dataFolder` so that its users keep their
// hunts, and removes it once empty. A file of the same name already in `dataFolder` wins; the
// nested one stays where it is, logged. False, after saying why, when another copy of the app
// holds the nested folder: this copy must not start beside it.
bool MoveNestedDataFolder(const std::filesystem::path& dataFolder);

}  // namespace glint
