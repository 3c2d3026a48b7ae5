#include "chains/ChainShareText.h"

#include "chains/Chain.h"

namespace glint {

namespace {
constexpr std::string_view kNamePlaceholder = "*name*";
constexpr std::string_view kChainPlaceholder = "*chain*";
}  // namespace

std::string ChainShareText(std::string_view languageText, const Chain& chain) {
  const std::string count = std::to_string(chain.chain());
  std::string filled;
  for (std::size_t at = 0; at < languageText.size();) {
    const std::string_view rest = languageText.substr(at);
    if (rest.starts_with(kNamePlaceholder)) {
      filled += chain.name();
      at += kNamePlaceholder.size();
    } else if (rest.starts_with(kChainPlaceholder)) {
      filled += count;
      at += kChainPlaceholder.size();
    } else {
      filled += languageText[at++];
    }
  }
  return filled;
}

}  // namespace glint
