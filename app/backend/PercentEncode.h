#pragma once

#include <string>
#include <string_view>

namespace glint {

// The text as a URI query value: the unreserved characters (letters, digits, "-", ".", "_",
// "~") stay as they are and every other byte of the UTF-8 text becomes "%XX" in upper-case
// hex, so "&", "#", "+", "%", spaces and non-ASCII letters arrive whole.
std::string PercentEncode(std::string_view text);

}  // namespace glint
