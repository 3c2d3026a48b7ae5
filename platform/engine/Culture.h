#pragma once

#include <string>
#include <string_view>

namespace engine {

// How the device writes numbers and dates, and which language it speaks.
struct Culture {
  // The language's English name, as the app's language tables are named ("Spanish"); "Unknown"
  // for a language the app has no name for.
  std::string language = "English";
  // The locale identifier, such as "es_ES", for the date and number formatters.
  std::string localeName = "en_US";
  std::string decimalSeparator = ".";
  std::string shortDatePattern = "M/d/yy";
  std::string shortTimePattern = "h:mm\u202Fa";

  // The culture of a language given by its English name, in its most common region; English
  // when the name is not known.
  static Culture ForLanguage(std::string_view languageName);
  // The culture of a locale identifier such as "es-ES", "pt_BR" or "zh-Hant-TW".
  static Culture ForLocale(std::string_view localeName);
};

}  // namespace engine
