/*
 * Builds the hunt screen's chance and encounters-left strings without keeping any state; the
 * caller supplies the decimal separator and the translated sentence.
 */
#include "hunt/ChanceText.h"

#include <algorithm>
#include <cstdio>

namespace glint {

namespace {
constexpr std::string_view kHalfPlaceholder = "*half*";
constexpr std::string_view kMostPlaceholder = "*most*";
constexpr double kHighestUncertain = 99.9;

// Tests for presence, not value: a count of 0 prints as "0", and only a missing one as the
// infinity sign.
std::string CountText(std::optional<std::int64_t> count) {
  return count ? std::to_string(*count) : "\u221E";
}
}  // namespace

std::string ChanceText(double chance, std::string_view decimalSeparator) {
  // A chance of 0.9996 is 99.96 percent, which "%.1f" would print as 100.0; the cap turns it into
  // 99.9.
  const double percent = std::clamp(chance, 0.0, 1.0) * 100.0;
  // Rounded up, a chance just short of certain would read as certain.
  const double shown = chance < 1.0 ? std::min(percent, kHighestUncertain) : percent;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.1f", shown);
  std::string text = buffer;
  // Relies on the C numeric locale writing a '.'; if none were found, replace would throw.
  text.replace(text.find('.'), 1, decimalSeparator);
  return text + "%";
}

std::string EncountersLeftText(std::string_view languageText, std::optional<std::int64_t> half,
                               std::optional<std::int64_t> most) {
  std::string filled;
  // Scans the source sentence once and never the inserted counts. A placeholder may occur
  // repeatedly or not at all, and other bytes are copied unchanged, so UTF-8 text survives.
  for (std::size_t at = 0; at < languageText.size();) {
    const std::string_view rest = languageText.substr(at);
    if (rest.starts_with(kHalfPlaceholder)) {
      filled += CountText(half);
      at += kHalfPlaceholder.size();
    } else if (rest.starts_with(kMostPlaceholder)) {
      filled += CountText(most);
      at += kMostPlaceholder.size();
    } else {
      filled += languageText[at++];
    }
  }
  return filled;
}

}  // namespace glint
