#pragma once

#include <cstdint>
#include <string_view>

namespace glint {

// The number a console number field holds for its typed text: every character but the letters
// a-z and A-Z, the digits and the blank is removed, and the rest read as a 32-bit integer,
// blanks at either end allowed. Anything else, such as "12a" or "1 2", reads as 0; a minus sign
// is among the removed characters, so "-5" reads as 5.
std::int32_t NumberFieldValue(std::string_view typed);

}  // namespace glint
