/*
 * Picks the date text for a saved chain: the instant, once parsed, goes through the device's local
 * time, and without one the stored text stands.
 */
#include "chains/SavedMoment.h"

#include "chains/ChainTexts.h"
#include "engine/Engine.h"
#include "engine/UtcMoment.h"

namespace glint {

std::string ShownSaveDate(std::string_view storedText, std::string_view utcMoment) {
  const std::optional<std::chrono::system_clock::time_point> instant =
      engine::ParseUtcMoment(utcMoment);
  if (!instant) return std::string(storedText);
  return DateTextAt(engine::Engine::Current().platform().LocalTimeOf(*instant));
}

}  // namespace glint
