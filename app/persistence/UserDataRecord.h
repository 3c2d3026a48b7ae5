#pragma once

#include <concepts>
#include <string_view>

#include "engine/Record.h"

namespace glint {

// A manager's persisted record: its stored fields (see engine::Record) and its key in the store,
// the owning class's name, a plus sign and "UserData".
template <typename T>
concept UserDataRecord = engine::Record<T> && requires {
  { T::key } -> std::convertible_to<std::string_view>;
};

}  // namespace glint
