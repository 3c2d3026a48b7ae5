/*
 * Carries one blocking request at a time over a single libcurl handle; Post and Get both go
 * through Exchange, where a null body makes the request a GET. The handle outlives each request,
 * and the open connection with it, while the options are set afresh every time. An HTTP error
 * status still comes back as an answer, as only a failed transfer gives nullopt.
 */
#include "TestHttpClient.h"

#include <curl/curl.h>

namespace service::test {
namespace {

// libcurl may deliver a body in several pieces, and takes a return other than the byte count as a
// failed write.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

}  // namespace

TestHttpClient::TestHttpClient(int port, std::string localAddress)
    : base_("http://127.0.0.1:" + std::to_string(port)),
      localAddress_(std::move(localAddress)),
      curl_(curl_easy_init()) {}

TestHttpClient::~TestHttpClient() { curl_easy_cleanup(curl_); }

std::optional<TestAnswer> TestHttpClient::Post(const std::string& path, const TestHeaders& headers,
                                               const std::string& body) {
  return Exchange(path, headers, &body);
}

std::optional<TestAnswer> TestHttpClient::Get(const std::string& path) {
  return Exchange(path, {}, nullptr);
}

std::optional<TestAnswer> TestHttpClient::Exchange(const std::string& path,
                                                   const TestHeaders& headers,
                                                   const std::string* body) {
  // Drops the previous request's options, such as its pointer to a body, but keeps live
  // connections for reuse.
  curl_easy_reset(curl_);
  // A header with no value removes libcurl's own, so a larger body is not held back waiting for a
  // 100 Continue.
  curl_slist* list = curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : headers) {
    list = curl_slist_append(list, (name + ": " + value).c_str());
  }
  if (body) list = curl_slist_append(list, "Content-Type: application/json");
  TestAnswer answer;
  const std::string url = base_ + path;
  curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, list);
  curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, 20000L);
  curl_easy_setopt(curl_, CURLOPT_NOPROXY, "*");
  if (!localAddress_.empty()) curl_easy_setopt(curl_, CURLOPT_INTERFACE, localAddress_.c_str());
  curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &answer.body);
  if (body) {
    // libcurl does not copy these bytes, so the body has to live until the transfer ends.
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body->data());
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
  }
  const CURLcode result = curl_easy_perform(curl_);
  curl_slist_free_all(list);
  if (result != CURLE_OK) return std::nullopt;
  curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &answer.status);
  return answer;
}

}  // namespace service::test
