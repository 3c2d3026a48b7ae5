#pragma once

#include <filesystem>
#include <optional>

#include "content/TitleContent.h"
#include "core/ServiceLog.h"

namespace server {

// The operator's content of one title, read from a JSON file with TitleContent's members.
// Empty, with the reason logged, when the file cannot be read or a member is mistyped.
std::optional<service::TitleContent> ReadContentFile(const std::filesystem::path& file,
                                                     const service::ServiceLog& log);

}  // namespace server
