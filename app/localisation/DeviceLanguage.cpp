/*
 * Converts between DeviceLanguage members and their names through a single table, so both
 * directions agree. A name's position is its member's number, so the table must keep the order of
 * the enum.
 */
#include "localisation/DeviceLanguage.h"

#include <array>

namespace glint {

namespace {
// Indexed by the member's number.
constexpr std::array<std::string_view, 43> kNames{
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};
// Ties the 43 names to Unknown being number 42. It catches a missing or surplus name, but not two
// names in swapped places.
static_assert(kNames.size() == static_cast<std::size_t>(DeviceLanguage::Unknown) + 1);
}  // namespace

std::string DeviceLanguageName(DeviceLanguage language) {
  const int number = static_cast<int>(language);
  // A number can be cast from a stored setting and lie outside the table. It then comes back as
  // digits, 50 as "50", which names no language.
  if (number < 0 || number >= static_cast<int>(kNames.size())) return std::to_string(number);
  return std::string(kNames[static_cast<std::size_t>(number)]);
}

std::optional<DeviceLanguage> ParseDeviceLanguage(std::string_view name) {
  // The match is exact, including case: "english" finds nothing.
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<DeviceLanguage>(i);
  return std::nullopt;
}

}  // namespace glint
