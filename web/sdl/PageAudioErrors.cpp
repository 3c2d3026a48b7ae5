#include "sdl/QuietAlsa.h"

namespace sdl {

// The browser plays the audio: there is no ALSA library to quiet.
void QuietAlsaErrors() {}

}  // namespace sdl
