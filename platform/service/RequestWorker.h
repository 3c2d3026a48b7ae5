#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace service_client {

// One thread that runs queued jobs in order, so a transport never blocks the main thread.
// Jobs queued before destruction still run before it returns.
class RequestWorker {
 public:
  RequestWorker();
  RequestWorker(const RequestWorker&) = delete;
  RequestWorker& operator=(const RequestWorker&) = delete;
  ~RequestWorker();

  void Post(std::function<void()> job);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  // Started last, once the members it uses exist.
  std::thread thread_;
};

}  // namespace service_client
