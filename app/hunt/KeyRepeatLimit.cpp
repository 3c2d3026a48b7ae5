/*
 * Limits how often a held key gets through, timing each key by its name.
 */
#include "hunt/KeyRepeatLimit.h"

namespace glint {

bool KeyRepeatLimit::Pass(const engine::KeyPress& key, double now) {
  const auto last = lastPassed_.find(key.name);
  if (key.repeat && last != lastPassed_.end() && now - last->second < interval_) return false;
  // A refused repeat doesn't reach this line; if it restarted the interval, fast repeats could be
  // held back forever.
  lastPassed_[key.name] = now;
  return true;
}

}  // namespace glint
