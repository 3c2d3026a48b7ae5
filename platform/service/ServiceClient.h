#pragma once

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

  template <typename R>
  void Call(const R& request, std::function<void(typename R::Result)> onSuccess,
            std::function<void(service::ServiceError)> onFailure) {
    transport_.Send(
        service::AnyRequest(request), *ticket_,
        [&completions = completions_, ticket = ticket_, onSuccess = std::move(onSuccess),
         onFailure = std::move(onFailure)](Answer answer) {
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
        });
  }

  bool signedIn() const { return !ticket_->empty(); }

 private:
  Transport& transport_;
  engine::MainThreadQueue& completions_;
  // Shared with completions still queued; touched on the main thread only.
  std::shared_ptr<std::string> ticket_ = std::make_shared<std::string>();
};

}  // namespace service_client
