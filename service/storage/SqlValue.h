#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace service {

// A value bound to a statement or read from a row: NULL, a 64-bit integer or a text. The
// schema keeps to these so every storage reads the same rows.
using SqlValue = std::variant<std::monostate, std::int64_t, std::string>;

struct SqlRow {
  std::vector<SqlValue> columns;

  bool IsNull(std::size_t column) const {
    return std::holds_alternative<std::monostate>(columns.at(column));
  }
  std::int64_t Int(std::size_t column) const;
  std::string Text(std::size_t column) const;
  std::optional<std::int64_t> OptionalInt(std::size_t column) const;
  std::optional<std::string> OptionalText(std::size_t column) const;
};

}  // namespace service
