#include "sdl/QuitSignals.h"

namespace sdl {

// A page gets no process signals: hiding or closing it reaches the app as a pause instead.
void InstallQuitSignals(void (*)()) {}

bool TakeQuitSignal() { return false; }

}  // namespace sdl
