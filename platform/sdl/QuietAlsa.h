#pragma once

namespace sdl {

// Stops the ALSA library from printing its own lines (a missing card gives a dozen) on
// standard error: SDL reports the failure, and the audio says once that the app runs silent.
void QuietAlsaErrors();

}  // namespace sdl
