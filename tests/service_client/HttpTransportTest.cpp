#include "service/HttpTransport.h"

#include <gtest/gtest.h>

#include <optional>

#include "Completions.h"
#include "SilentSocket.h"
#include "service/ServiceClient.h"

namespace service_client::test {
namespace {

using glint::test::SilentSocket;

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
