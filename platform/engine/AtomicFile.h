#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The file holds either its old content or all of `bytes`, also after a kill or a power cut:
// the bytes go to a temporary file beside it that is synced and then renamed over the file.
// False, with the system's reason in `error`, when it could not be written.
bool WriteAtomically(const std::filesystem::path& file, const std::string& bytes,
                     std::string& error);

}  // namespace engine
