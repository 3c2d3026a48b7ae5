#include "sdl/QuitSignals.h"

#include <semaphore.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace sdl {

namespace {
std::atomic<bool> quitSignalled{false};
// Posting is all a signal handler may safely do; the waker thread does the rest.
sem_t signalled;
std::atomic<bool> wakerStarted{false};

extern "C" void OnQuitSignal(int) {
  quitSignalled.store(true);
  if (wakerStarted.load()) sem_post(&signalled);
}

void StartWaker(void (*wake)()) {
  if (wakerStarted.load()) return;
  sem_init(&signalled, 0, 0);
  // Lives as long as the process; it sleeps until a signal comes.
  std::thread([wake] {
    while (true) {
      if (sem_wait(&signalled) == 0) wake();
    }
  }).detach();
  wakerStarted.store(true);
}
}  // namespace

void InstallQuitSignals(void (*wake)()) {
  if (wake != nullptr) StartWaker(wake);
  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
  // The terminal that started the app was closed.
  std::signal(SIGHUP, OnQuitSignal);
}

bool TakeQuitSignal() { return quitSignalled.exchange(false); }

}  // namespace sdl
