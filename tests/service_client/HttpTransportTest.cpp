#include "service/HttpTransport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>

#include "Completions.h"
#include "service/ServiceClient.h"

namespace service_client::test {
namespace {

// A loopback socket that takes connections into its backlog and never answers them, or,
// once closed, a port that refuses them.
class SilentSocket {
 public:
  SilentSocket() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(fd_, 8), 0);
    EXPECT_EQ(getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size), 0);
    port_ = ntohs(address.sin_port);
  }
  SilentSocket(const SilentSocket&) = delete;
  SilentSocket& operator=(const SilentSocket&) = delete;
  ~SilentSocket() { Close(); }

  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_;
  int port_ = 0;
};

std::optional<service::ServiceError> FailureOfOneCall(const std::string& url) {
  engine::MainThreadQueue completions;
  HttpTransport transport(HttpSettings{.baseUrl = url,
                                       .connectTimeout = std::chrono::milliseconds(200),
                                       .requestTimeout = std::chrono::milliseconds(200)});
  ServiceClient client(transport, completions);
  int ended = 0;
  std::optional<service::ServiceError> failure;
  client.Call(
      service::LoginWithDeviceIdRequest{"T1", "phone", true},
      [&](service::SignInResult) { ++ended; },
      [&](service::ServiceError error) {
        ++ended;
        failure = error;
      });
  DrainUntil(completions, [&] { return ended > 0; });
  completions.RunPending();
  EXPECT_EQ(ended, 1);
  return failure;
}

TEST(HttpTransportTest, AServerThatNeverAnswersEndsTheCallAsUnreachable) {
  SilentSocket silent;
  const auto failure = FailureOfOneCall(silent.url());
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code, service::ErrorCode::Unreachable);
}

TEST(HttpTransportTest, ARefusedConnectionEndsTheCallAsUnreachable) {
  SilentSocket closed;
  closed.Close();
  const auto failure = FailureOfOneCall(closed.url());
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code, service::ErrorCode::Unreachable);
}

}  // namespace
}  // namespace service_client::test
