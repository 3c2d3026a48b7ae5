/*
 * Pushes an otherwise zeroed SDL_USEREVENT, whose arrival alone ends an event wait.
 */
#include "sdl/WakeEvent.h"

#include <SDL.h>

namespace sdl {

void PushWakeEvent() {
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  SDL_PushEvent(&event);
}

}  // namespace sdl
