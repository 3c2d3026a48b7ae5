/*
 * Runs posted jobs one at a time on its own thread, with mutex_ guarding the queue and the stop
 * flag.
 */
#include "service/RequestWorker.h"

namespace service_client {

RequestWorker::RequestWorker() : thread_([this] { Run(); }) {}

RequestWorker::~RequestWorker() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  // Waits for the jobs still queued, so destruction can last as long as they do.
  thread_.join();
}

void RequestWorker::Post(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void RequestWorker::Run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // An empty queue here means stopping_ is set; with jobs left, the loop goes on until they
      // have run.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Runs unlocked, so Post does not wait for a long job and a job may itself post.
    job();
  }
}

}  // namespace service_client
