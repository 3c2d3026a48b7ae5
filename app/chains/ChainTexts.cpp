/*
 * Converts a hunt's seconds to text and back, strips characters from chain names and writes local
 * times in the device's culture. ParseDurationText takes a text apart from the front: TakeNumber
 * and TakeField each shorten the caller's view by what they read, so they must be called in the
 * order of the text, and anything left over makes it invalid.
 */
#include "chains/ChainTexts.h"

#include <charconv>
#include <cstdio>

#include "engine/DateText.h"
#include "engine/Engine.h"

namespace glint {

namespace {
constexpr long long kSecondsPerMinute = 60;
constexpr long long kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr long long kSecondsPerDay = 24 * kSecondsPerHour;
constexpr std::string_view kRemovedFromNames = "\"'._";
// More days than a long long of seconds holds are no duration this app wrote.
constexpr unsigned long long kLongestDays = 100'000'000'000ULL;

// A whole number of at least one digit at the front of `text`, which it then leaves.
std::optional<unsigned long long> TakeNumber(std::string_view& text) {
  // For an unsigned value from_chars accepts neither a sign nor leading spaces, and a number too
  // large for the type is an error. In each of these cases the text stays as it was.
  unsigned long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

// Two digits below `limit`, led by `separator`.
std::optional<unsigned long long> TakeField(std::string_view& text, char separator,
                                            unsigned long long limit) {
  if (text.size() < 3 || text[0] != separator || text[1] < '0' || text[1] > '9' || text[2] < '0' ||
      text[2] > '9')
    return std::nullopt;
  const unsigned long long value =
      static_cast<unsigned long long>((text[1] - '0') * 10 + (text[2] - '0'));
  text.remove_prefix(3);
  if (value >= limit) return std::nullopt;
  return value;
}

}  // namespace

std::string DurationText(long long seconds) {
  // A stored duration is loaded unchecked, so a negative one is written with its sign.
  const char* sign = seconds < 0 ? "-" : "";
  // Subtracting from zero in unsigned arithmetic gives the magnitude even of the lowest long long,
  // whose signed negation would overflow.
  const unsigned long long total = seconds < 0 ? 0ULL - static_cast<unsigned long long>(seconds)
                                               : static_cast<unsigned long long>(seconds);
  // For example, 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds and are written
  // "1.02:03:04".
  const unsigned long long days = total / kSecondsPerDay;
  const unsigned long long hours = total % kSecondsPerDay / kSecondsPerHour;
  const unsigned long long minutes = total % kSecondsPerHour / kSecondsPerMinute;
  const unsigned long long rest = total % kSecondsPerMinute;
  char text[48];
  if (days > 0)
    std::snprintf(text, sizeof text, "%s%llu.%02llu:%02llu:%02llu", sign, days, hours, minutes,
                  rest);
  else
    std::snprintf(text, sizeof text, "%s%02llu:%02llu:%02llu", sign, hours, minutes, rest);
  return text;
}

std::optional<long long> ParseDurationText(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  unsigned long long days = 0;
  if (const std::size_t dot = text.find('.'); dot != std::string_view::npos) {
    std::string_view head = text.substr(0, dot);
    const std::optional<unsigned long long> whole = TakeNumber(head);
    // Only digits may stand before the full stop. The limit on days also keeps the total below
    // within a long long, as 100000000000 days are 8640000000000000 seconds.
    if (!whole || !head.empty() || *whole > kLongestDays) return std::nullopt;
    days = *whole;
    text.remove_prefix(dot + 1);
  }
  // "HH:MM:SS" read as three fields each led by a colon.
  const std::string fieldsText = ":" + std::string(text);
  // The view points into fieldsText, which must therefore stay a named string. Each field read
  // takes three characters off, so a valid text leaves it empty.
  std::string_view fields = fieldsText;
  const auto hours = TakeField(fields, ':', 24);
  const auto minutes = TakeField(fields, ':', 60);
  const auto seconds = TakeField(fields, ':', 60);
  if (!hours || !minutes || !seconds || !fields.empty()) return std::nullopt;
  const auto total = static_cast<long long>(days * kSecondsPerDay + *hours * kSecondsPerHour +
                                            *minutes * kSecondsPerMinute + *seconds);
  return negative ? -total : total;
}

std::string FilterChainName(std::string_view typed) {
  std::string name;
  name.reserve(typed.size());
  // The removed characters are all ASCII, so dropping them byte by byte never splits a longer
  // UTF-8 character. A name made only of them comes back empty.
  for (char c : typed)
    if (kRemovedFromNames.find(c) == std::string_view::npos) name += c;
  return name;
}

std::string SaveDateText() { return DateTextAt(engine::Engine::Current().platform().LocalNow()); }

std::string DateTextAt(engine::LocalTime time) {
  const engine::Culture& culture = engine::Engine::Current().platform().device().culture;
  return engine::FormatLocalTime(time, culture.shortDatePattern, culture.localeName) + " " +
         engine::FormatLocalTime(time, culture.shortTimePattern, culture.localeName);
}

}  // namespace glint
