/*
 * Picks the id of the language text for sharing a chain by its encounter count, and fills the
 * chain's name and count into that text.
 */
#include "chains/ChainShareText.h"

#include "chains/Chain.h"
#include "localisation/Placeholders.h"

namespace glint {

std::string ChainShareText(std::string_view languageText, const Chain& chain) {
  const std::string count = std::to_string(chain.chain());
  return FillPlaceholders(languageText, {{"*name*", chain.name()}, {"*chain*", count}});
}

std::string_view ChainShareTextId(int encounters) {
  return encounters == 1 ? "Twitter One" : "Twitter";
}

}  // namespace glint
