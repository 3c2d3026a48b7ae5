/*
 * Scans the text from left to right and, at each position, copies either the value of a
 * placeholder that starts there or a single byte.
 */
#include "localisation/Placeholders.h"

namespace glint {

std::string FillPlaceholders(
    std::string_view languageText,
    std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  std::string filled;
  for (std::size_t at = 0; at < languageText.size();) {
    const std::string_view rest = languageText.substr(at);
    // The first match in list order wins, so of two placeholders that start alike the longer must
    // come first.
    const auto* found = values.begin();
    while (found != values.end() && !rest.starts_with(found->first)) ++found;
    if (found != values.end()) {
      filled += found->second;
      at += found->first.size();
    } else {
      filled += languageText[at++];
    }
  }
  return filled;
}

}  // namespace glint
