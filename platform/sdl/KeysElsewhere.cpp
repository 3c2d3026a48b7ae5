#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/Log.h"
#include "sdl/SdlPlatform.h"
#include "sdl/X11KeySyms.h"

// Keys that count while another window, such as the game's, has the focus.

namespace sdl {

std::optional<std::string> SdlPlatform::CatchKeysElsewhere(const std::vector<std::string>& keys) {
  keyCatcher_.reset();
  if (keys.empty()) return std::nullopt;
  // A Wayland session lets no program see keys meant for another one.
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((wayland != nullptr && *wayland != '\0') ||
      std::string_view(SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "") !=
          "x11")
    return std::string("this session does not let a program catch keys for other windows");
  std::vector<X11KeyCatcher::Key> caught;
  for (const std::string& name : keys)
    for (unsigned keysym : X11KeysymsOf(name)) caught.push_back({keysym, name});
  std::string error;
  keyCatcher_ = X11KeyCatcher::Start(
      std::move(caught), [this] { Wake(); }, error);
  if (keyCatcher_ == nullptr) {
    engine::LogWarning("Keys from other windows are not caught: " + error);
    return error;
  }
  return std::nullopt;
}

}  // namespace sdl
