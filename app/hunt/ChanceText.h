#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glint {

// A chance (0..1) as a percentage with one decimal in the device's number writing, "12.3%".
// Short of certain it never shows 100.
std::string ChanceText(double chance, std::string_view decimalSeparator);

// One goal of the chance card: the language table's sentence with "*share*" replaced by the
// share in percent and "*count*" by the encounters; a share that is never reached shows as "∞".
std::string ChanceGoalText(std::string_view languageText, int sharePercent,
                           std::optional<std::int64_t> count);

}  // namespace glint
