#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/MainThreadQueue.h"
#include "service/Transport.h"

namespace service_client {

// Typed calls to the service. Each call ends with exactly one of its two completions, run on
// the main thread when the frame drains the completion queue. The ticket of the latest
// sign-in goes with every later call.
class ServiceClient {
 public:
  // The transport and the queue must outlive the client.
  ServiceClient(Transport& transport, engine::MainThreadQueue& completions)
      : transport_(transport), completions_(completions) {}

  // The request is taken whole: a large one, such as a full save's records, is not copied.
  template <typename R>
  void Call(R request, std::function<void(typename R::Result)> onSuccess,
            std::function<void(service::ServiceError)> onFailure) {
    unanswered_->fetch_add(1);
    transport_.Send(
        service::AnyRequest(std::move(request)), *ticket_,
        [&completions = completions_, ticket = ticket_, unanswered = unanswered_,
         onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](Answer answer) {
          completions.Post([ticket, onSuccess, onFailure, answer = std::move(answer)]() mutable {
            if (!answer) {
              onFailure(answer.error());
              return;
            }
            auto& result =
                std::get<service::AlternativeIndex<R, service::AnyRequest>()>(answer.value());
            if constexpr (std::is_same_v<typename R::Result, service::SignInResult>) {
              *ticket = result.ticket;
            }
            onSuccess(std::move(result));
          });
          // Only once the completion is queued, so a waiter finds it there.
          unanswered->fetch_sub(1);
          unanswered->notify_all();
        });
  }

  bool signedIn() const { return !ticket_->empty(); }

  // Blocks until every request sent so far has its completion queued. A driven run waits here
  // before each frame, so the service answers within the frame whatever the machine's speed;
  // it ends, since every transport answers every request, at worst on its time-out.
  void AwaitAnswers() const {
    for (int left = unanswered_->load(); left > 0; left = unanswered_->load())
      unanswered_->wait(left);
  }

 private:
  Transport& transport_;
  engine::MainThreadQueue& completions_;
  // Shared with completions still queued; touched on the main thread only.
  std::shared_ptr<std::string> ticket_ = std::make_shared<std::string>();
  // Requests sent whose completion is not queued yet; shared with the transport's replies,
  // which may come after the client is gone.
  std::shared_ptr<std::atomic<int>> unanswered_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace service_client
