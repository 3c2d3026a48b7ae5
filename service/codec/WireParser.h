#pragma once

#include <cstddef>
#include <string_view>

#include "api/Outcome.h"
#include "codec/JsonValue.h"

namespace service {

// What a wire text may hold before it is refused; each bound is checked as the text is read,
// so a hostile body costs time in proportion to its size.
struct WireBounds {
  std::size_t maxDepth = 64;
  std::size_t maxMembersPerObject = 10000;
};

// The bounds of a request body, and the looser ones of an answer, whose full reads may list
// every entry a player ever stored.
inline constexpr WireBounds kRequestBounds{};
inline constexpr WireBounds kAnswerBounds{64, 1000000};

// Parses a wire text in linear time; refused as InvalidRequest with the reason when it is not
// JSON or passes a bound.
Outcome<Json> ParseWire(std::string_view text, const WireBounds& bounds);

}  // namespace service
