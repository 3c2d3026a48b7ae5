#include "engine/LocalTime.h"

#include <ctime>

namespace engine {

LocalTime SystemLocalTime(std::chrono::system_clock::time_point instant) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
  std::tm fields{};
  // The offset from UTC in force at that instant, summer time included.
  if (localtime_r(&seconds, &fields) == nullptr) fields.tm_gmtoff = 0;
  const auto sinceEpoch =
      std::chrono::duration_cast<std::chrono::microseconds>(instant.time_since_epoch());
  return LocalTime(sinceEpoch + std::chrono::seconds(fields.tm_gmtoff));
}

}  // namespace engine
