/*
 * Formats the chance card's two kinds of text: the percentage itself, and a goal sentence filled
 * in from the language table.
 */
#include "hunt/ChanceText.h"

#include <algorithm>
#include <cstdio>

#include "localisation/Placeholders.h"

namespace glint {

namespace {
// A chance of 0.9996 is 99.96 percent, which one decimal would print as 100.0; the cap makes it
// 99.9.
constexpr double kHighestUncertain = 99.9;

std::string CountText(std::optional<std::int64_t> count) {
  return count ? std::to_string(*count) : "\u221E";
}
}  // namespace

std::string ChanceText(double chance, std::string_view decimalSeparator) {
  const double percent = std::clamp(chance, 0.0, 1.0) * 100.0;
  // Rounded up, a chance just short of certain would read as certain.
  const double shown = chance < 1.0 ? std::min(percent, kHighestUncertain) : percent;
  // The clamp keeps the longest result at "100.0", well within the buffer.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.1f", shown);
  std::string text = buffer;
  // With a comma as separator, "12.3" becomes "12,3".
  text.replace(text.find('.'), 1, decimalSeparator);
  return text + "%";
}

std::string ChanceGoalText(std::string_view languageText, int sharePercent,
                           std::optional<std::int64_t> count) {
  return FillPlaceholders(
      languageText, {{"*share*", std::to_string(sharePercent)}, {"*count*", CountText(count)}});
}

}  // namespace glint
