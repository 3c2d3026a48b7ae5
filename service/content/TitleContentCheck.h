#pragma once

#include <optional>
#include <string>

#include "content/TitleContent.h"

namespace service {

// What makes the content unfit to serve, such as an item without an id or a negative price;
// empty when it is fit.
std::optional<std::string> ContentProblem(const TitleContent& content);

}  // namespace service
