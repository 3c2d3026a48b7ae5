#include "sdl/DisplayDrivers.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace sdl {

namespace {
// Drivers that draw into memory only; "evdev" is the dummy driver reading the console's input.
constexpr std::array<std::string_view, 3> kInvisible = {"offscreen", "dummy", "evdev"};
}  // namespace

std::string VisibleDisplayDrivers(const std::vector<std::string>& compiled,
                                  const DisplayEnvironment& environment) {
  std::string drivers;
  for (const std::string& driver : compiled) {
    if (std::find(kInvisible.begin(), kInvisible.end(), driver) != kInvisible.end()) continue;
    if (driver == "wayland" && !environment.hasRuntimeFolder) continue;
    if (!drivers.empty()) drivers += ',';
    drivers += driver;
  }
  return drivers;
}

}  // namespace sdl
