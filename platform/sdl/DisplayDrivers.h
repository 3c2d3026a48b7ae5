#pragma once

#include <string>
#include <vector>

namespace sdl {

// What the environment says about the displays a session may reach.
struct DisplayEnvironment {
  // XDG_RUNTIME_DIR is set: without it a Wayland client only complains on standard error.
  bool hasRuntimeFolder = false;
};

// The video drivers, comma-separated in SDL's order, that show a window a user can see: the
// invisible ones (offscreen, dummy) are left out so that with no display the window fails
// instead of running unseen. Empty when none is left.
std::string VisibleDisplayDrivers(const std::vector<std::string>& compiled,
                                  const DisplayEnvironment& environment);

}  // namespace sdl
