#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// The code points of a UTF-8 text; malformed bytes come out as U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
// The text less its last code point.
void RemoveLastCodePoint(std::string& text);
std::size_t CountCodePoints(std::string_view text);

}  // namespace engine::ui
