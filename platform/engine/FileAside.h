#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Renames a file the app cannot use to a free name beside it, marked with the current UTC time
// ("preferences.db.unreadable-20260301T100000Z"), so it is kept where the user can find it and
// the app can start afresh. Empty, with the reason in `error`, when the rename fails.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& file,
                                                  std::string& error);

}  // namespace engine
