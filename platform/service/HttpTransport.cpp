/*
 * Sends each service request as an HTTP POST through libcurl and decodes what comes back. Send
 * queues a job; on the worker's thread the member Exchange encodes the request, runs the transfer
 * and passes its Answer to `reply`. While curl runs, TakeAnswer and WatchProgress share the local
 * Exchange struct, and either can stop the transfer through its return value. Afterwards the
 * member function tells an oversized answer, a transfer error and a server failure apart.
 */
#include "service/HttpTransport.h"

#include <curl/curl.h>

#include <mutex>

#include "codec/JsonCodec.h"

namespace service_client {
namespace {

// What one exchange collects while curl runs it.
struct Exchange {
  std::string answer;
  std::size_t maxAnswerBytes = 0;
  // Tells our own stop from the other write errors curl reports.
  bool tooLarge = false;
  std::chrono::milliseconds stallLimit{};
  std::chrono::steady_clock::time_point lastProgress = std::chrono::steady_clock::now();
  curl_off_t moved = 0;
};

std::size_t TakeAnswer(char* data, std::size_t size, std::size_t count, void* context) {
  auto& exchange = *static_cast<Exchange*>(context);
  const std::size_t length = size * count;
  // Returning less than `length` makes curl abort. With a limit of 100 and 90 bytes held, a chunk
  // of 20 is refused whole, while one of 10 still fits.
  if (exchange.answer.size() + length > exchange.maxAnswerBytes) {
    exchange.tooLarge = true;
    return 0;
  }
  exchange.answer.append(data, length);
  return length;
}

// Ends a transfer that moved no byte for the request time-out, however long it runs in all,
// so a large backup on a slow line still goes through.
int WatchProgress(void* context, curl_off_t, curl_off_t downloaded, curl_off_t,
                  curl_off_t uploaded) {
  auto& exchange = *static_cast<Exchange*>(context);
  const auto now = std::chrono::steady_clock::now();
  // Bytes in either direction count as progress, so a long upload isn't taken for a stall while
  // the answer is still empty.
  if (downloaded + uploaded != exchange.moved) {
    exchange.moved = downloaded + uploaded;
    exchange.lastProgress = now;
  }
  // Non-zero makes curl end with CURLE_ABORTED_BY_CALLBACK. curl calls this about once a second on
  // an idle line, so a stall may be noticed slightly late.
  return now - exchange.lastProgress > exchange.stallLimit ? 1 : 0;
}

void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// curl keeps only a pointer to the list, so this object must live until the transfer ends.
// Appending copies the string, so temporaries may be passed to Add.
struct HeaderList {
  ~HeaderList() { curl_slist_free_all(list); }
  void Add(const std::string& header) { list = curl_slist_append(list, header.c_str()); }
  curl_slist* list = nullptr;
};

}  // namespace

void HttpTransport::CurlCleanup::operator()(void* curl) const { curl_easy_cleanup(curl); }

HttpTransport::HttpTransport(HttpSettings settings) : settings_(std::move(settings)) {
  InitialiseCurlOnce();
  // A null handle is kept, and every request then fails in Exchange.
  curl_.reset(curl_easy_init());
}

// The worker finishes its queued jobs first, so replies may still run during destruction, which
// lasts as long as those requests do.
HttpTransport::~HttpTransport() = default;

void HttpTransport::Send(service::AnyRequest request, std::string ticket, Reply reply) {
  worker_.Post([this, request = std::move(request), ticket = std::move(ticket),
                reply = std::move(reply)] { reply(Exchange(request, ticket)); });
}

Answer HttpTransport::Exchange(const service::AnyRequest& request, const std::string& ticket) {
  CURL* curl = curl_.get();
  if (!curl) return service::Fail(service::ErrorCode::Unreachable, "The HTTP client cannot start");
  const std::string url = settings_.baseUrl + "/v1/" + std::string(service::OperationName(request));
  const std::string body = service::EncodeRequest(request);
  HeaderList headers;
  headers.Add("Content-Type: application/json");
  // The server never refuses a body it has seen the headers of, so waiting for its go-ahead
  // would only cost a round trip.
  headers.Add("Expect:");
  if (!ticket.empty()) headers.Add("Authorization: Bearer " + ticket);
  // Qualified because the member function of the same name hides the struct here.
  service_client::Exchange exchange;
  exchange.maxAnswerBytes = settings_.maxAnswerBytes;
  exchange.stallLimit = settings_.requestTimeout;
  // Starts zeroed, so an empty first character later means curl wrote no detail.
  char failure[CURL_ERROR_SIZE] = {};

  // The handle keeps its connection between requests; every option is set again each time.
  curl_easy_reset(curl);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  // curl doesn't copy the body, so `body` must outlive the transfer.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, TakeAnswer);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange);
  // Progress callbacks are off by default; without this WatchProgress would not be called.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, WatchProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &exchange);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(settings_.connectTimeout.count()));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, failure);
  // Transfers run off the main thread, where curl must not use signals for its time-outs.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 requires the certificate to name the host; the option above checks only who signed it.
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (settings_.caCertificateFile) {
    curl_easy_setopt(curl, CURLOPT_CAINFO, settings_.caCertificateFile->c_str());
  }

  const CURLcode result = curl_easy_perform(curl);
  // Checked before `result`, which would report this stop as a mere write error.
  if (exchange.tooLarge) {
    return service::Fail(service::ErrorCode::Unreachable,
                         "The service's answer is larger than " +
                             std::to_string(settings_.maxAnswerBytes) + " bytes");
  }
  if (result != CURLE_OK) {
    const std::string reason =
        result == CURLE_ABORTED_BY_CALLBACK
            ? "no byte moved in " + std::to_string(settings_.requestTimeout.count()) + " ms"
            : (failure[0] ? std::string(failure) : std::string(curl_easy_strerror(result)));
    return service::Fail(service::ErrorCode::Unreachable, "The service did not answer: " + reason);
  }
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // Decoded whatever the status, so an error the service itself encoded keeps its code.
  // InvalidRequest with status 400 passes through, but with 502 it becomes Unreachable.
  Answer decoded = service::DecodeAnswer(request, exchange.answer);
  // A proxy or a crashed server answers with something other than the codec's text.
  if (!decoded && decoded.error().code == service::ErrorCode::InvalidRequest && status >= 500) {
    return service::Fail(service::ErrorCode::Unreachable,
                         "The service answered with status " + std::to_string(status));
  }
  return decoded;
}

}  // namespace service_client
