#pragma once

#include <string>
#include <string_view>

namespace glint {

// A chain keeps the instant it was saved beside its date text, so the date reads right on a
// device of another language or time zone. Chains saved before keep only their text.

// The date a chain list shows: the saved instant in the device's culture and time zone when
// the chain keeps one, otherwise its stored text unchanged.
std::string ShownSaveDate(std::string_view storedText, std::string_view utcMoment);

}  // namespace glint
