#include "sdl/QuietAlsa.h"

#include <alsa/asoundlib.h>

namespace sdl {

namespace {
void DropAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                   const char* /*format*/, ...) {}
}  // namespace

void QuietAlsaErrors() { snd_lib_error_set_handler(DropAlsaError); }

}  // namespace sdl
