#pragma once

#include <string>
#include <string_view>

namespace glint {

class Mode;

// Rounds to the nearest integer, a tie going to the even neighbour (2.5 gives 2, 3.5 gives 4).
float RoundHalfToEven(float value);

// A number in its shortest form with at most 7 significant digits and no trailing zeros
// (0.024, 0.42, 4096), with the given decimal separator and never in exponent form.
std::string FormatShortNumber(float value, std::string_view decimalSeparator);

// The hunt screen's odds text for a method at a counter value: "-" for a method without odds,
// otherwise the percentage rounded to three decimals ("0.024%") or the odds as "1/N".
std::string OddsText(const Mode& mode, bool shinyCharm, int chain, bool showPercentage,
                     std::string_view decimalSeparator);

}  // namespace glint
