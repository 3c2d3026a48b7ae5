#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/MainThreadQueue.h"

namespace service_client::test {

// Drains the queue as the frame loop would, until `done` holds or a bound far beyond any
// request's time-out has passed.
inline void DrainUntil(engine::MainThreadQueue& queue, const std::function<bool()>& done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done() && std::chrono::steady_clock::now() < giveUp) {
    queue.RunPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace service_client::test
