#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace service::test {

struct TestAnswer {
  long status = 0;
  std::string body;
};

using TestHeaders = std::multimap<std::string, std::string>;

// A plain HTTP client of a loopback server, one kept-alive connection, for requests the
// service's own client would never send. Empty answers mean the exchange failed.
class TestHttpClient {
 public:
  // Sends from `localAddress` (any of 127.0.0.0/8) when given.
  explicit TestHttpClient(int port, std::string localAddress = {});
  ~TestHttpClient();
  TestHttpClient(const TestHttpClient&) = delete;
  TestHttpClient& operator=(const TestHttpClient&) = delete;

  std::optional<TestAnswer> Post(const std::string& path, const TestHeaders& headers,
                                 const std::string& body);
  std::optional<TestAnswer> Get(const std::string& path);

 private:
  std::optional<TestAnswer> Exchange(const std::string& path, const TestHeaders& headers,
                                     const std::string* body);

  std::string base_;
  std::string localAddress_;
  void* curl_;
};

}  // namespace service::test
