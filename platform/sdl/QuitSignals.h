#pragma once

namespace sdl {

// SIGINT, SIGTERM and SIGHUP become a quit request, so a desktop session that ends still saves.
void InstallQuitSignals();
// True once after a signal arrived.
bool TakeQuitSignal();

}  // namespace sdl
