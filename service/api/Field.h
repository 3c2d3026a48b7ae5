#pragma once

#include <string_view>

namespace service {

// One named member of a request or result; each type lists its members once, in wire order,
// and the codec walks that list both ways.
template <typename Struct, typename Value>
struct Field {
  std::string_view name;
  Value Struct::*member;
};

// Spelled out for compilers without deduction for aggregates.
template <typename Struct, typename Value>
Field(std::string_view, Value Struct::*) -> Field<Struct, Value>;

}  // namespace service
