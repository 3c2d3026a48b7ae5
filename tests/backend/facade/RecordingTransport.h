#pragma once

#include <deque>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "codec/JsonCodec.h"
#include "service/Transport.h"

namespace glint::test {

// Keeps every request it is sent and answers each at once with the next answer queued, or,
// when none is, with the request's empty result.
class RecordingTransport : public service_client::Transport {
 public:
  void Send(service::AnyRequest request, std::string, service_client::Reply reply) override {
    sent_.push_back(request);
    if (answers_.empty()) {
      reply(std::visit([](const auto& sent) { return Success(sent, {}); }, request));
      return;
    }
    const Answering answer = std::move(answers_.front());
    answers_.pop_front();
    reply(answer(request));
  }

  // The next request is answered with this result; one of another type fails the request.
  template <typename Result>
  void Succeed(Result result) {
    answers_.push_back([result = std::move(result)](const service::AnyRequest& request) {
      return std::visit(
          [&result]<typename R>(const R& sent) -> service_client::Answer {
            if constexpr (std::is_same_v<typename R::Result, Result>) {
              return Success(sent, result);
            } else {
              return service::Fail(service::ErrorCode::InvalidRequest,
                                   "The test answered with a result of another operation");
            }
          },
          request);
    });
  }
  void Fail(service::ServiceError error) {
    answers_.push_back([error = std::move(error)](const service::AnyRequest&) { return error; });
  }

  // Each request sent, as its operation name and every one of its fields in wire form, also
  // those left at their defaults.
  std::vector<std::string> sentTexts() const {
    std::vector<std::string> texts;
    for (const auto& request : sent_)
      texts.push_back(std::string(service::OperationName(request)) + " " +
                      service::EncodeRequest(request));
    return texts;
  }

 private:
  template <typename R>
  static service_client::Answer Success(const R&, typename R::Result result) {
    return service::AnyResult(
        std::in_place_index<service::AlternativeIndex<R, service::AnyRequest>()>,
        std::move(result));
  }

  std::vector<service::AnyRequest> sent_;
  using Answering = std::function<service_client::Answer(const service::AnyRequest&)>;
  std::deque<Answering> answers_;
};

}  // namespace glint::test
