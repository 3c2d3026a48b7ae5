#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glint {

// A chance (0..1) as a percentage with one decimal in the device's number writing, "12.3%".
// Short of certain it never shows 100.
std::string ChanceText(double chance, std::string_view decimalSeparator);

// The language table's sentence with "*half*" and "*most*" replaced by the encounters left to
// 50 % and to 90 %; a share that is never reached shows as "∞".
std::string EncountersLeftText(std::string_view languageText, std::optional<std::int64_t> half,
                               std::optional<std::int64_t> most);

}  // namespace glint
