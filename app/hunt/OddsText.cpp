/*
 * Turns a method's chance into the text shown for it. The method is asked in percent at the capped
 * counter, the result is rounded for the chosen view, and the number is then printed and trimmed.
 */
#include "hunt/OddsText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "hunt/Mode.h"

namespace glint {

namespace {

constexpr int kSignificantDigits = 7;
constexpr float kPercentDecimals = 1000.0f;
constexpr const char* kNoOdds = "-";

}  // namespace

float RoundHalfToEven(float value) {
  // The default floating-point rounding mode rounds ties to even.
  return std::nearbyint(value);
}

std::string FormatShortNumber(float value, std::string_view decimalSeparator) {
  const double number = value;
  // The logarithm of zero is infinite, so zero is counted as one digit. For 0.024 the count is -1,
  // which gives 8 decimals: "0.02400000", trimmed to "0.024".
  const int integerDigits =
      number == 0.0 ? 1 : static_cast<int>(std::floor(std::log10(std::fabs(number)))) + 1;
  const int decimals = std::max(0, kSignificantDigits - integerDigits);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, number);
  std::string text = buffer;
  // Without a point the trailing zeros belong to the integer and must stay.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  if (const std::size_t point = text.find('.'); point != std::string::npos)
    text.replace(point, 1, decimalSeparator);
  return text;
}

std::string OddsText(const Mode& mode, bool shinyCharm, int chain, bool showPercentage,
                     std::string_view decimalSeparator) {
  if (!mode.modifiesPerecentage()) return kNoOdds;
  const float percent = mode.Probability(shinyCharm, FormulaCounter(chain));
  // At 0.0244140625 percent the two views give 0.024 and 4096. A zero chance still shows as "0%"
  // in the percentage view.
  const float value = showPercentage
                          ? RoundHalfToEven(percent * kPercentDecimals) / kPercentDecimals
                          : RoundHalfToEven((1.0f / percent) * 100.0f);
  // A method whose odds are zero has no "1 in N" to show.
  if (!std::isfinite(value)) return kNoOdds;
  return showPercentage ? FormatShortNumber(value, decimalSeparator) + "%"
                        : "1/" + FormatShortNumber(value, decimalSeparator);
}

}  // namespace glint
