#pragma once

namespace sdl {

// Puts an event on SDL's queue that means only "look again", so a frame loop asleep in the
// event wait runs a frame. Safe from any thread.
void PushWakeEvent();

}  // namespace sdl
