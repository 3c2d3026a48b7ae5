#include "sdl/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace sdl {

namespace {
std::atomic<bool> quitSignalled{false};

extern "C" void OnQuitSignal(int) { quitSignalled.store(true); }
}  // namespace

void InstallQuitSignals() {
  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
  // The terminal that started the app was closed.
  std::signal(SIGHUP, OnQuitSignal);
}

bool TakeQuitSignal() { return quitSignalled.exchange(false); }

}  // namespace sdl
