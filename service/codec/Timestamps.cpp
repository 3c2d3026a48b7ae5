/*
 * Writes and reads UTC times in one fixed 24-character layout. TimestampText splits a time into
 * its date and its time of day; ParseTimestamp checks the layout, then reads the numbers at fixed
 * offsets and joins them again.
 */
#include "codec/Timestamps.h"

#include <charconv>
#include <cstdio>

namespace service {
namespace {

using namespace std::chrono;

// The caller must make sure that the text reaches at + digits. from_chars stops at the first
// character it cannot use, so the end is compared too: "1x" read as two digits fails.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& value) {
  const char* begin = text.data() + at;
  const auto [end, error] = std::from_chars(begin, begin + digits, value);
  return error == std::errc() && end == begin + digits;
}

}  // namespace

std::string TimestampText(Timestamp time) {
  // floor rounds towards the past, so times before 1970 work too: one millisecond before the epoch
  // gives 1969-12-31 and 23:59:59.999.
  const auto day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss clock(time - day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02lldZ",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                static_cast<int>(clock.minutes().count()),
                static_cast<long long>(clock.seconds().count()));
  std::string result(text);
  char millis[8];
  std::snprintf(millis, sizeof millis, ".%03lld",
                static_cast<long long>(clock.subseconds().count()));
  // Inserted before the final Z: "00:18:19Z" with 42 ms becomes "00:18:19.042Z".
  result.insert(result.size() - 1, millis);
  return result;
}

std::optional<Timestamp> ParseTimestamp(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00.000Z";
  if (text.size() != kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    // A '0' in the shape marks a place for a number, which ReadNumber looks at later; the other
    // characters must match exactly.
    if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
  }
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
  if (!ReadNumber(text, 0, 4, y) || !ReadNumber(text, 5, 2, mo) || !ReadNumber(text, 8, 2, d) ||
      !ReadNumber(text, 11, 2, h) || !ReadNumber(text, 14, 2, mi) || !ReadNumber(text, 17, 2, s) ||
      !ReadNumber(text, 20, 3, ms)) {
    return std::nullopt;
  }
  const year_month_day date{year(y), month(static_cast<unsigned>(mo)),
                            day(static_cast<unsigned>(d))};
  // ok() refuses days that the month lacks, such as 2026-02-30. A leap second written as :60 is
  // refused as well.
  if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return Timestamp(sys_days(date).time_since_epoch() + hours(h) + minutes(mi) + seconds(s) +
                   milliseconds(ms));
}

}  // namespace service
