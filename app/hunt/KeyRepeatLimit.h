#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/InputEvents.h"

namespace glint {

// A held key repeats as fast as the system sends it; this lets a repeat through only once the
// interval has passed since that key last got through, so a held key counts at a bounded rate.
class KeyRepeatLimit {
 public:
  explicit KeyRepeatLimit(double intervalSeconds) : interval_(intervalSeconds) {}

  // A press that is no repeat always gets through. `now` is in seconds of app time.
  bool Pass(const engine::KeyPress& key, double now);

 private:
  double interval_;
  std::map<std::string, double, std::less<>> lastPassed_;
};

}  // namespace glint
