#include "service/RequestWorker.h"

#include <emscripten/emscripten.h>

#include <unordered_set>

namespace service_client {

namespace {

// The page has no threads: a job runs from the page's event loop once the code that posted it
// has returned, so a reply still never arrives inside Send. The callback finds its worker
// through this set, since a worker can end before its queued callbacks fire.
std::unordered_set<RequestWorker*>& LiveWorkers() {
  static std::unordered_set<RequestWorker*> workers;
  return workers;
}

}  // namespace

RequestWorker::RequestWorker() { LiveWorkers().insert(this); }

RequestWorker::~RequestWorker() {
  LiveWorkers().erase(this);
  Run();
}

void RequestWorker::Post(std::function<void()> job) {
  jobs_.push_back(std::move(job));
  emscripten_async_call(
      [](void* worker) {
        auto* self = static_cast<RequestWorker*>(worker);
        if (LiveWorkers().contains(self)) self->Run();
      },
      this, 0);
}

// Runs every job queued so far; one call per post finds the rest already done.
void RequestWorker::Run() {
  while (!jobs_.empty()) {
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    job();
  }
}

}  // namespace service_client
