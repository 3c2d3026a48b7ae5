#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The English name of the language with an ISO 639 code, as the app's language tables are named
// ("Spanish"); "Unknown" for a language the app has no table for. Chinese needs its script and
// is named by the culture code itself.
std::string_view LanguageNameOfCode(std::string_view code);
// The ISO 639 code of a language named as the app's tables are, if the app knows it.
std::optional<std::string_view> CodeOfLanguageName(std::string_view name);

}  // namespace engine
