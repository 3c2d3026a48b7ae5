#include <emscripten/emscripten.h>

#include "JsText.h"
#include "engine/DateText.h"
#include "engine/Log.h"

// Writes a moment with a date pattern's letters (y M L d E H h K k m s a, quoted literals),
// each field in the locale's own words and digits from the page's Intl; null for a locale tag
// Intl does not know. The moment is already local, so it is written in UTC.
// clang-format off
EM_JS(char*, glint_intl_format, (double milliseconds, const char* patternText, const char* tagText), {
  let tag;
  try {
    tag = new Intl.Locale(UTF8ToString(tagText).replace(/_/g, '-')).baseName;
  } catch (error) {
    return 0;
  }
  const moment = new Date(milliseconds);
  const named = (style) => new Intl.DateTimeFormat(tag, Object.assign({timeZone: 'UTC'}, style)).format(moment);
  const digits = (value, width) => new Intl.NumberFormat(tag, {minimumIntegerDigits: width, useGrouping: false}).format(value);
  const dayPeriod = () => {
    const part = new Intl.DateTimeFormat(tag, {timeZone: 'UTC', hour: 'numeric', hour12: true})
        .formatToParts(moment).find((p) => p.type == 'dayPeriod');
    return part ? part.value : '';
  };
  const hour = moment.getUTCHours();
  const field = (letter, width) => {
    switch (letter) {
      case 'y': return width == 2 ? digits(moment.getUTCFullYear() % 100, 2) : digits(moment.getUTCFullYear(), width);
      case 'M': case 'L':
        if (width >= 4) return named({month: 'long'});
        if (width == 3) return named({month: 'short'});
        return digits(moment.getUTCMonth() + 1, width);
      case 'd': return digits(moment.getUTCDate(), width);
      case 'E': return named({weekday: width >= 4 ? 'long' : 'short'});
      case 'H': return digits(hour, width);
      case 'k': return digits(hour || 24, width);
      case 'h': return digits(hour % 12 || 12, width);
      case 'K': return digits(hour % 12, width);
      case 'm': return digits(moment.getUTCMinutes(), width);
      case 's': return digits(moment.getUTCSeconds(), width);
      case 'a': return dayPeriod();
      default: return letter.repeat(width);
    }
  };
  const pattern = UTF8ToString(patternText);
  let text = '';
  for (let i = 0; i < pattern.length;) {
    const c = pattern[i];
    if (c == "'") {
      const end = pattern.indexOf("'", i + 1);
      const stop = end < 0 ? pattern.length : end;
      text += stop == i + 1 ? "'" : pattern.slice(i + 1, stop);
      i = stop + 1;
    } else if (/[A-Za-z]/.test(c)) {
      let j = i;
      while (pattern[j] == c) j++;
      text += field(c, j - i);
      i = j;
    } else {
      text += c;
      i++;
    }
  }
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

namespace engine {

std::string FormatLocalTime(LocalTime time, std::string_view pattern, std::string_view localeName) {
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  const std::string patternText(pattern);
  const std::string tag(localeName);
  std::optional<std::string> text = web::TakeJsText(
      glint_intl_format(static_cast<double>(milliseconds), patternText.c_str(), tag.c_str()));
  if (!text) {
    LogError("Cannot write a date for the locale \"" + tag + "\"");
    return {};
  }
  return *text;
}

}  // namespace engine
