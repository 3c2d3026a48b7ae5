/*
 * Builds a Culture from ICU locale data, starting from either a language's English name or a
 * locale identifier. Both entry points settle on one ICU locale and hand it to FromIcuLocale,
 * which reads the language name, decimal separator and short patterns from it. A value ICU cannot
 * supply keeps the default from the struct, so a partly known locale still gives a usable culture.
 */
#include "engine/Culture.h"

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <memory>
#include <utility>

#include "engine/LanguageCodes.h"
#include "engine/Log.h"

namespace engine {

namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// Takes ownership of the format. A null one, or one that is not a SimpleDateFormat, gives an empty
// pattern, which callers take as "keep the default".
std::string DatePattern(icu::DateFormat* format) {
  std::unique_ptr<icu::DateFormat> owned(format);
  auto* simple = dynamic_cast<icu::SimpleDateFormat*>(owned.get());
  if (simple == nullptr) return {};
  icu::UnicodeString pattern;
  simple->toPattern(pattern);
  return ToUtf8(pattern);
}

std::string LanguageName(const icu::Locale& locale) {
  const std::string_view code = locale.getLanguage();
  if (code == "zh") {
    // Chinese is named by script, which the locale may omit: zh_TW is filled out to zh_Hant_TW and
    // so gives ChineseTraditional.
    icu::Locale full(locale);
    UErrorCode status = U_ZERO_ERROR;
    full.addLikelySubtags(status);
    const std::string_view script = full.getScript();
    if (script == "Hans") return "ChineseSimplified";
    if (script == "Hant") return "ChineseTraditional";
  }
  return std::string(LanguageNameOfCode(code));
}

Culture FromIcuLocale(const icu::Locale& locale) {
  Culture culture;
  culture.language = LanguageName(locale);
  culture.localeName = locale.getName();
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(locale, status);
  if (U_SUCCESS(status))
    culture.decimalSeparator =
        ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
  else
    LogWarning("No number symbols for the locale " + culture.localeName + "; using \".\"");
  if (std::string date =
          DatePattern(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
      !date.empty())
    culture.shortDatePattern = std::move(date);
  if (std::string time =
          DatePattern(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
      !time.empty())
    culture.shortTimePattern = std::move(time);
  return culture;
}

}  // namespace

Culture Culture::ForLanguage(std::string_view languageName) {
  // Both Chinese names bypass the general path below, which drops the script that tells them
  // apart.
  if (languageName == "ChineseSimplified") return ForLocale("zh_Hans_CN");
  if (languageName == "ChineseTraditional") return ForLocale("zh_Hant_TW");
  if (const auto code = CodeOfLanguageName(languageName)) {
    icu::Locale locale(std::string(*code).c_str());
    UErrorCode status = U_ZERO_ERROR;
    // Supplies the likely region: "es" becomes es_Latn_ES, then es_ES once the script is dropped.
    locale.addLikelySubtags(status);
    // The script subtag is implied by the language; the formatters only need the region.
    return FromIcuLocale(icu::Locale(locale.getLanguage(), locale.getCountry()));
  }
  LogWarning("Unknown device language \"" + std::string(languageName) + "\"; using English");
  return {};
}

Culture Culture::ForLocale(std::string_view localeName) {
  std::string name(localeName);
  for (char& c : name)
    if (c == '-') c = '_';
  const icu::Locale locale = icu::Locale::createCanonical(name.c_str());
  // A name without a language gives the default English culture.
  if (locale.isBogus() || std::string_view(locale.getLanguage()).empty()) return {};
  return FromIcuLocale(locale);
}

}  // namespace engine
