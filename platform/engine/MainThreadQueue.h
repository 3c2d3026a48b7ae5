#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Completions posted from any thread, run on the main thread at a fixed point of the frame.
class MainThreadQueue {
 public:
  // Told after each post, from the posting thread, so a main thread asleep for input wakes up.
  explicit MainThreadQueue(std::function<void()> wake = {}) : wake_(std::move(wake)) {}

  void Post(std::function<void()> work) {
    {
      std::lock_guard lock(mutex_);
      pending_.push_back(std::move(work));
    }
    if (wake_) wake_();
  }

  void RunPending() {
    std::vector<std::function<void()>> ready;
    {
      std::lock_guard lock(mutex_);
      ready.swap(pending_);
    }
    for (auto& work : ready) work();
  }

 private:
  std::function<void()> wake_;
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
