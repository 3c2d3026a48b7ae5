#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// The code points of a UTF-8 text. Each broken sequence (a stray byte, an overlong form, a
// surrogate, a value past U+10FFFF, a sequence cut short) comes out as one U+FFFD, as the
// user-data store writes it.
std::vector<char32_t> DecodeUtf8(std::string_view text);
// Whether the text has no broken sequence: CleanUtf8 would leave it as it is.
bool IsValidUtf8(std::string_view text);
// The text as valid UTF-8, broken sequences replaced as DecodeUtf8 does.
std::string CleanUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
// The text less its last code point.
void RemoveLastCodePoint(std::string& text);
std::size_t CountCodePoints(std::string_view text);

}  // namespace engine::ui
