#include "chains/ChainTexts.h"

#include <cstdio>

#include "engine/DateText.h"
#include "engine/Engine.h"

namespace glint {

namespace {
constexpr long long kSecondsPerMinute = 60;
constexpr long long kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr long long kSecondsPerDay = 24 * kSecondsPerHour;
constexpr std::string_view kRemovedFromNames = "\"'._";
}  // namespace

std::string DurationText(long long seconds) {
  // A stored duration is loaded unchecked, so a negative one is written with its sign.
  const char* sign = seconds < 0 ? "-" : "";
  const unsigned long long total = seconds < 0 ? 0ULL - static_cast<unsigned long long>(seconds)
                                               : static_cast<unsigned long long>(seconds);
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

std::string FilterChainName(std::string_view typed) {
  std::string name;
  name.reserve(typed.size());
  for (char c : typed)
    if (kRemovedFromNames.find(c) == std::string_view::npos) name += c;
  return name;
}

std::string SaveDateText() {
  engine::Platform& platform = engine::Engine::Current().platform();
  const engine::Culture& culture = platform.device().culture;
  const engine::LocalTime now = platform.LocalNow();
  return engine::FormatLocalTime(now, culture.shortDatePattern, culture.localeName) + " " +
         engine::FormatLocalTime(now, culture.shortTimePattern, culture.localeName);
}

}  // namespace glint
