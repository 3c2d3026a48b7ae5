#include "timer/HuntTimeText.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "chains/ChainTexts.h"

namespace glint {

namespace {
// A field of digits only, below `limit`.
std::optional<std::int64_t> Field(std::string_view digits, std::int64_t limit) {
  if (digits.empty() || digits.size() > 12) return std::nullopt;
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
  if (text.find('.') != std::string_view::npos) {
    const std::optional<long long> shown = ParseDurationText(text);
    return shown ? FitInInt(*shown) : std::nullopt;
  }
  const std::size_t first = text.find(':');
  const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto hours = Field(text.substr(0, first), std::numeric_limits<std::int64_t>::max());
  const auto minutes = Field(text.substr(first + 1, second - first - 1), 60);
  const auto seconds = Field(text.substr(second + 1), 60);
  if (!hours || !minutes || !seconds) return std::nullopt;
  return FitInInt(*hours * 3600 + *minutes * 60 + *seconds);
}

}  // namespace glint
