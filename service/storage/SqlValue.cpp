/*
 * Typed reads of one row: a column holding another type reads as 0 or an empty text, while an
 * index past the end throws from at().
 */
#include "storage/SqlValue.h"

namespace service {

std::int64_t SqlRow::Int(std::size_t column) const {
  const auto* value = std::get_if<std::int64_t>(&columns.at(column));
  return value ? *value : 0;
}

std::string SqlRow::Text(std::size_t column) const {
  const auto* value = std::get_if<std::string>(&columns.at(column));
  return value ? *value : std::string();
}

// Only NULL gives nullopt; a text column still gives 0.
std::optional<std::int64_t> SqlRow::OptionalInt(std::size_t column) const {
  if (IsNull(column)) return std::nullopt;
  return Int(column);
}

std::optional<std::string> SqlRow::OptionalText(std::size_t column) const {
  if (IsNull(column)) return std::nullopt;
  return Text(column);
}

}  // namespace service
