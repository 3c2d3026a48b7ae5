#include "FetchTransport.h"

#include <emscripten/fetch.h>

#include <memory>
#include <string>
#include <vector>

#include "codec/JsonCodec.h"

namespace service_client {

namespace {

// What one fetch keeps alive until the browser answers.
struct PendingFetch {
  service::AnyRequest request;
  Reply reply;
  std::size_t maxAnswerBytes = 0;
  std::string body;
  std::vector<std::string> headerTexts;
  std::vector<const char*> headers;
};

void Finish(emscripten_fetch_t* fetch) {
  std::unique_ptr<PendingFetch> pending(static_cast<PendingFetch*>(fetch->userData));
  const unsigned short status = fetch->status;
  const std::string answer(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  emscripten_fetch_close(fetch);
  if (status == 0) {
    pending->reply(service::Fail(service::ErrorCode::Unreachable,
                                 "The service did not answer: the fetch failed or timed out"));
    return;
  }
  if (answer.size() > pending->maxAnswerBytes) {
    pending->reply(service::Fail(service::ErrorCode::Unreachable,
                                 "The service's answer is larger than " +
                                     std::to_string(pending->maxAnswerBytes) + " bytes"));
    return;
  }
  Answer decoded = service::DecodeAnswer(pending->request, answer);
  // A proxy or a crashed server answers with something other than the codec's text.
  if (!decoded && decoded.error().code == service::ErrorCode::InvalidRequest && status >= 500) {
    pending->reply(service::Fail(service::ErrorCode::Unreachable,
                                 "The service answered with status " + std::to_string(status)));
    return;
  }
  pending->reply(std::move(decoded));
}

}  // namespace

FetchTransport::FetchTransport(HttpSettings settings) : settings_(std::move(settings)) {}

FetchTransport::~FetchTransport() = default;

void FetchTransport::Send(service::AnyRequest request, std::string ticket, Reply reply) {
  auto pending = std::make_unique<PendingFetch>();
  pending->body = service::EncodeRequest(request);
  pending->headerTexts = {"Content-Type", "application/json"};
  if (!ticket.empty()) {
    pending->headerTexts.push_back("Authorization");
    pending->headerTexts.push_back("Bearer " + ticket);
  }
  for (const std::string& text : pending->headerTexts) pending->headers.push_back(text.c_str());
  pending->headers.push_back(nullptr);
  pending->maxAnswerBytes = settings_.maxAnswerBytes;
  const std::string url = settings_.baseUrl + "/v1/" + std::string(service::OperationName(request));
  pending->request = std::move(request);
  pending->reply = std::move(reply);

  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::snprintf(attributes.requestMethod, sizeof attributes.requestMethod, "POST");
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attributes.requestHeaders = pending->headers.data();
  attributes.requestData = pending->body.data();
  attributes.requestDataSize = pending->body.size();
  // The browser has no separate connect time-out: the whole exchange gets both.
  attributes.timeoutMSecs =
      static_cast<unsigned>((settings_.connectTimeout + settings_.requestTimeout).count());
  attributes.onsuccess = Finish;
  attributes.onerror = Finish;
  attributes.userData = pending.release();
  emscripten_fetch(&attributes, url.c_str());
}

}  // namespace service_client
