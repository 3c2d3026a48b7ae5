#pragma once

#include <string>
#include <string_view>

namespace glint {

class Chain;

// The language text of a share with its placeholders filled: every "*name*" becomes the
// chain's name and every "*chain*" its encounter count. One pass over the language text, so a
// name that happens to hold a placeholder is shared as typed.
std::string ChainShareText(std::string_view languageText, const Chain& chain);

// The language-table id of the share text for this many encounters: one encounter has a text
// of its own, every other count the plural one.
std::string_view ChainShareTextId(int encounters);

}  // namespace glint
