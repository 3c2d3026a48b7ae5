/*
 * Formats a local time through ICU's SimpleDateFormat, built anew from the pattern and locale on
 * each call.
 */
#include "engine/DateText.h"

#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

#include "engine/Log.h"

namespace engine {

std::string FormatLocalTime(LocalTime time, std::string_view pattern, std::string_view localeName) {
  UErrorCode status = U_ZERO_ERROR;
  icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(icu::StringPiece(pattern)),
                               icu::Locale(std::string(localeName).c_str()), status);
  // A formatter that ICU cannot build is logged and gives an empty string, so the caller has to
  // cope with empty text.
  if (U_FAILURE(status)) {
    LogError("Cannot write a date with the pattern \"" + std::string(pattern) +
             "\": " + u_errorName(status));
    return {};
  }
  // The time is already local: written as if in UTC, it is not shifted again.
  format.adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
  // UDate counts milliseconds since the epoch as a double; anything finer in the time is cut off
  // here.
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  icu::UnicodeString text;
  format.format(static_cast<UDate>(milliseconds), text);
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace engine
