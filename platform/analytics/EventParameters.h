#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace analytics {

// A parameter's value is a 32-bit integer or a text.
using ParameterValue = std::variant<std::int32_t, std::string>;
// In the order given, which is the order written.
using EventParameters = std::vector<std::pair<std::string, ParameterValue>>;

}  // namespace analytics
