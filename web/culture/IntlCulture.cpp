#include <emscripten/emscripten.h>

#include <sstream>
#include <vector>

#include "JsText.h"
#include "engine/Culture.h"
#include "engine/LanguageCodes.h"
#include "engine/Log.h"

// The page's Intl describes a locale as lines: its language, its likely script, the locale name
// for the formatters, the decimal separator and the short date and time patterns (in the
// pattern letters the formatters read), or nothing for a tag it does not know. The patterns are
// read back from how a known moment is written, since Intl gives no pattern of its own.
// clang-format off
EM_JS(char*, glint_intl_culture, (const char* tagText, int likelyRegion), {
  let given;
  try {
    given = new Intl.Locale(UTF8ToString(tagText).replace(/_/g, '-'));
  } catch (error) {
    return 0;
  }
  const likely = given.maximize();
  const shown = likelyRegion ? likely : given;
  const tag = shown.baseName;
  const moment = new Date(Date.UTC(2006, 0, 23, 15, 4));
  const patternOf = (style) => new Intl.DateTimeFormat(tag, Object.assign({timeZone: 'UTC'}, style))
      .formatToParts(moment).map((part) => {
        const v = part.value;
        switch (part.type) {
          case 'year': return v.length == 2 ? 'yy' : 'y';
          case 'month': return /^[0-9]+$/.test(v) ? 'M'.repeat(v.length) : (v.length > 4 ? 'MMMM' : 'MMM');
          case 'day': return 'd'.repeat(v.length);
          case 'hour': return (v == '15' ? 'H' : 'h').repeat(v.length);
          case 'minute': return 'mm';
          case 'dayPeriod': return 'a';
          case 'weekday': return v.length > 4 ? 'EEEE' : 'EEE';
          default: return /[A-Za-z']/.test(v) ? "'" + v.replace(/'/g, "''") + "'" : v;
        }
      }).join('');
  const decimal = new Intl.NumberFormat(tag).formatToParts(1.5).find((part) => part.type == 'decimal');
  const name = [shown.language, shown.script, shown.region].filter((x) => x).join('_');
  const text = [shown.language, likely.script || '', name, decimal ? decimal.value : '.',
                patternOf({dateStyle: 'short'}), patternOf({timeStyle: 'short'})].join('\n');
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

namespace engine {

namespace {

std::optional<Culture> FromIntl(const std::string& tag, bool likelyRegion) {
  const std::optional<std::string> answer =
      web::TakeJsText(glint_intl_culture(tag.c_str(), likelyRegion ? 1 : 0));
  if (!answer) return std::nullopt;
  std::vector<std::string> lines;
  std::istringstream in(*answer);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.size() != 6 || lines[0].empty()) return std::nullopt;
  Culture culture;
  const std::string& code = lines[0];
  const std::string& script = lines[1];
  if (code == "zh" && script == "Hans")
    culture.language = "ChineseSimplified";
  else if (code == "zh" && script == "Hant")
    culture.language = "ChineseTraditional";
  else
    culture.language = std::string(LanguageNameOfCode(code));
  culture.localeName = lines[2];
  culture.decimalSeparator = lines[3];
  if (!lines[4].empty()) culture.shortDatePattern = lines[4];
  if (!lines[5].empty()) culture.shortTimePattern = lines[5];
  return culture;
}

}  // namespace

Culture Culture::ForLanguage(std::string_view languageName) {
  if (languageName == "ChineseSimplified") return ForLocale("zh_Hans_CN");
  if (languageName == "ChineseTraditional") return ForLocale("zh_Hant_TW");
  if (const auto code = CodeOfLanguageName(languageName))
    if (auto culture = FromIntl(std::string(*code), true)) return *culture;
  LogWarning("Unknown device language \"" + std::string(languageName) + "\"; using English");
  return {};
}

Culture Culture::ForLocale(std::string_view localeName) {
  return FromIntl(std::string(localeName), false).value_or(Culture{});
}

}  // namespace engine
