/*
 * Exercises HttpTransport over real loopback sockets: connection reuse, the environment's proxy
 * settings, the cap on answer size, and servers that stay silent or refuse. Answers come back
 * through a MainThreadQueue that the test thread drains, so results are written on the same thread
 * that reads them. SignIns talks to the transport directly, while FailureOfOneCall goes through
 * ServiceClient and also checks that a call ends exactly once.
 */
#include "service/HttpTransport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "Completions.h"
#include "ScriptedHttpServer.h"
#include "SilentSocket.h"
#include "codec/JsonCodec.h"
#include "service/ServiceClient.h"

namespace service_client::test {
namespace {

using glint::test::SilentSocket;

const service::SignInResult kSignedIn{"P1", "P1.ticket", false, std::nullopt};
// The request's position in AnyRequest also picks its result in AnyResult, so one index serves
// both to build the scripted answer and to read it back.
constexpr std::size_t kSignIn =
    service::AlternativeIndex<service::LoginWithDeviceIdRequest, service::AnyRequest>();

std::string SignInAnswer() {
  return service::EncodeAnswer(service::Outcome<service::AnyResult>(
      service::AnyResult(std::in_place_index<kSignIn>, kSignedIn)));
}

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
 public:
  // Keeps only the pointer to the name, which must therefore outlive the object; the string
  // literals used here do.
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() { unsetenv(name_); }

 private:
  const char* name_;
};

// Each request is answered, or given up on, before the next is sent, so the requests never need
// two connections at once.
std::vector<Answer> SignIns(HttpTransport& transport, int count) {
  std::vector<Answer> answers;
  for (int i = 0; i < count; ++i) {
    std::optional<Answer> answer;
    engine::MainThreadQueue completions;
    // The reply is copied into the queued task, because the callback's own parameter is gone by
    // the time the queue runs it.
    transport.Send(service::LoginWithDeviceIdRequest{"T1", "phone", true}, "",
                   [&](Answer reply) { completions.Post([&, reply] { answer = reply; }); });
    DrainUntil(completions, [&] { return answer.has_value(); });
    // A call that never completed shows up as InvalidRequest, so a case that expects Unreachable
    // cannot pass on a missing answer.
    answers.push_back(answer.value_or(service::Fail(service::ErrorCode::InvalidRequest, "none")));
  }
  return answers;
}

HttpSettings QuickSettings(const std::string& url) {
  return HttpSettings{.baseUrl = url,
                      .connectTimeout = std::chrono::milliseconds(200),
                      .requestTimeout = std::chrono::milliseconds(200)};
}

TEST(HttpTransportTest, OneKeptAliveConnectionCarriesEveryRequest) {
  ScriptedHttpServer server(200, SignInAnswer());
  HttpTransport transport(QuickSettings(server.url()));
  for (const Answer& answer : SignIns(transport, 3)) {
    ASSERT_TRUE(answer.ok()) << answer.error().message;
    EXPECT_EQ(std::get<kSignIn>(answer.value()).ticket, kSignedIn.ticket);
  }
  EXPECT_EQ(server.connections(), 1);
}

TEST(HttpTransportTest, TheEnvironmentsProxyCarriesRequestsExceptForItsExclusions) {
  ScriptedHttpServer proxy(200, SignInAnswer());
  const ScopedEnvironment viaProxy("http_proxy", proxy.url());
  {
    // The .test domain is reserved and does not resolve, so an answer can only have come through
    // the proxy. The whole URL in the request line is the form a client sends to a proxy.
    HttpTransport transport(QuickSettings("http://backend.example.test:8080"));
    const auto answers = SignIns(transport, 1);
    EXPECT_TRUE(answers[0].ok()) << answers[0].error().message;
    EXPECT_EQ(proxy.requestLines(),
              (std::vector<std::string>{
                  "POST http://backend.example.test:8080/v1/LoginWithDeviceId HTTP/1.1"}));
  }
  SilentSocket closed;
  closed.Close();
  // http_proxy is still set here, and the proxy would have answered with success. Unreachable,
  // with the proxy still at one request line, shows that the excluded address was tried directly.
  const ScopedEnvironment exclusions("no_proxy", "127.0.0.1");
  HttpTransport direct(QuickSettings(closed.url()));
  const auto answers = SignIns(direct, 1);
  ASSERT_FALSE(answers[0].ok());
  EXPECT_EQ(answers[0].error().code, service::ErrorCode::Unreachable);
  EXPECT_EQ(proxy.requestLines().size(), 1u);
}

TEST(HttpTransportTest, AnAnswerPastTheCapEndsTheCallAsAnError) {
  // Whitespace before a JSON value is legal, so the body stays decodable and size alone decides: a
  // little over 2 MiB is past the 1 MiB cap and within the 4 MiB one.
  ScriptedHttpServer server(200, std::string(2 * 1024 * 1024, ' ') + SignInAnswer());
  HttpSettings settings = QuickSettings(server.url());
  settings.maxAnswerBytes = 1024 * 1024;
  HttpTransport capped(settings);
  const auto refused = SignIns(capped, 1);
  ASSERT_FALSE(refused[0].ok());
  EXPECT_EQ(refused[0].error().code, service::ErrorCode::Unreachable);
  EXPECT_THAT(refused[0].error().message, ::testing::HasSubstr("larger than 1048576 bytes"));

  settings.maxAnswerBytes = 4 * 1024 * 1024;
  HttpTransport roomy(settings);
  const auto taken = SignIns(roomy, 1);
  EXPECT_TRUE(taken[0].ok()) << taken[0].error().message;
}

std::optional<service::ServiceError> FailureOfOneCall(const std::string& url) {
  engine::MainThreadQueue completions;
  HttpTransport transport(QuickSettings(url));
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
  // Runs the queue once more so that a second completion already waiting there would raise the
  // count past 1.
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
