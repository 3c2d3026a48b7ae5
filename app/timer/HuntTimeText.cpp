/*
 * Reads a typed duration strictly: ParseHuntTime cuts the text at the first dot and the first two
 * colons, Field checks each piece, and FitInInt refuses a sum that an int can't hold.
 */
#include "timer/HuntTimeText.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace glint {

namespace {
// A field of digits only, below `limit`.
std::optional<std::int64_t> Field(std::string_view digits, std::int64_t limit) {
  // Twelve digits at most keep the later sum within 64 bits, even when the days are multiplied by
  // 86400.
  if (digits.empty() || digits.size() > 12 ||
      digits.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || value >= limit)
    return std::nullopt;
  return value;
}

std::optional<int> FitInInt(std::int64_t seconds) {
  if (seconds < 0 || seconds > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(seconds);
}
}  // namespace

std::optional<int> ParseHuntTime(std::string_view text) {
  // From a day on a duration is shown with the whole days first, and hours below 24.
  std::optional<std::int64_t> days = 0;
  std::int64_t hourLimit = std::numeric_limits<std::int64_t>::max();
  if (const std::size_t dot = text.find('.'); dot != std::string_view::npos) {
    days = Field(text.substr(0, dot), std::numeric_limits<std::int64_t>::max());
    text.remove_prefix(dot + 1);
    // With days in front "1.24:00:00" is refused, while "24:00:00" alone is a full day.
    hourLimit = 24;
  }
  const std::size_t first = text.find(':');
  const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
  if (!days || second == std::string_view::npos) return std::nullopt;
  const auto hours = Field(text.substr(0, first), hourLimit);
  const auto minutes = Field(text.substr(first + 1, second - first - 1), 60);
  // Takes all that is left, so a third colon fails as a non-digit.
  const auto seconds = Field(text.substr(second + 1), 60);
  if (!hours || !minutes || !seconds) return std::nullopt;
  // "1.12:00:00" gives 86400 + 43200 = 129600.
  return FitInInt(*days * 86400 + *hours * 3600 + *minutes * 60 + *seconds);
}

}  // namespace glint
