#pragma once

namespace sdl {

// SIGINT, SIGTERM and SIGHUP become a quit request, so a desktop session that ends still saves.
// `wake`, when given, runs on a thread of its own after each signal, to rouse a frame loop
// asleep for input.
void InstallQuitSignals(void (*wake)() = nullptr);
// True once after a signal arrived.
bool TakeQuitSignal();

}  // namespace sdl
