#pragma once

#include <cstdint>
#include <string>

#include "core/RequestContext.h"

namespace service {

// The version of a statistic that updates go to; 0 until the operator starts a new one.
std::uint32_t CurrentStatisticVersion(RequestContext& ctx, const std::string& name);

}  // namespace service
