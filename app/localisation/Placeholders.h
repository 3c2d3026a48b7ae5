#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace glint {

// A language text with its placeholders, such as "*count*", filled in. One pass over the
// language text, so a filled value that happens to hold a placeholder stays as it is.
std::string FillPlaceholders(
    std::string_view languageText,
    std::initializer_list<std::pair<std::string_view, std::string_view>> values);

}  // namespace glint
