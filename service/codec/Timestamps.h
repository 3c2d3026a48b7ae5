#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "api/OperationTraits.h"

namespace service {

// "2026-12-25T00:18:19.042Z": ISO 8601 in UTC, to the millisecond.
std::string TimestampText(Timestamp time);
// Empty unless the text has exactly that form.
std::optional<Timestamp> ParseTimestamp(std::string_view text);

}  // namespace service
