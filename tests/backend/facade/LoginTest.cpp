/*
 * Checks the facade's sign-ins and account links: what they send, which callback runs, what is
 * logged and which player Login then reports. Answers are queued on recorder_ before a call, and
 * nothing comes back until Drain() runs the completions. The table covers the sign-ins that reach
 * the service, each once with success and once with failure. The single tests cover the player
 * kept by a binding, calls with no client or service to reach, and the platforms whose sign-ins do
 * nothing.
 */
#include "backend/facade/Login.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OperationCase.h"
#include "service/OfflineTransport.h"

namespace glint::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Login = HalvethServer::Login;

// newlyCreated and the empty lastLoginTime appear in the log line as "yes" and "none". The ticket
// is a distinctive text so that a test can search the log for it.
service::SignInResult SignedIn(std::string playerId) {
  return {.playerId = std::move(playerId),
          .ticket = "ticket-secret-42",
          .newlyCreated = true,
          .lastLoginTime = std::nullopt};
}

struct SignInCase {
  std::string name;
  std::function<void(Calls&)> call;
  std::string request;
};

void PrintTo(const SignInCase& c, std::ostream* out) { *out << c.name; }

class LoginSignInTest : public FacadeFixture, public ::testing::WithParamInterface<SignInCase> {};

// A success must change the login state and call the result callback once, leaving the error
// callback alone.
TEST_P(LoginSignInTest, SendsItsFieldsAloneAndTakesThePlayerOnSuccess) {
  recorder_.Succeed(SignedIn("P1"));
  Calls calls;
  GetParam().call(calls);
  // Checked before Drain(), because callers rely on the callback not running inside their own
  // call.
  EXPECT_EQ(calls.results, 0) << "called back before the answer";
  Drain();

  EXPECT_THAT(recorder_.sentTexts(), ElementsAre(GetParam().request));
  EXPECT_EQ(calls.results, 1);
  EXPECT_EQ(calls.errors, 0);
  EXPECT_TRUE(Login::isLogged());
  EXPECT_EQ(Login::playerId(), "P1");
  EXPECT_THAT(log_, ElementsAre(Info("Login: player P1, new account: yes, last sign-in: none")));
}

// The mirror of the success test: after a refusal no player is taken, so isLogged() stays false
// and playerId() is empty.
TEST_P(LoginSignInTest, AFailureLogsTheReportAndCallsTheErrorCallbackAlone) {
  recorder_.Fail({service::ErrorCode::InvalidCredentials, "Wrong password"});
  Calls calls;
  GetParam().call(calls);
  Drain();

  EXPECT_EQ(calls.results, 0);
  EXPECT_EQ(calls.errors, 1);
  EXPECT_FALSE(Login::isLogged());
  EXPECT_EQ(Login::playerId(), "");
  EXPECT_THAT(log_, ElementsAre(Error("Login Error: Wrong password (InvalidCredentials)")));
}

// Without a flag Android() asks for the account to be created, and an explicit false reaches the
// request. The device id is the one the fixture gave the platform. The Account row shows that an
// empty password is sent as it is and not refused beforehand.
INSTANTIATE_TEST_SUITE_P(
    EverySignIn, LoginSignInTest,
    ::testing::Values(
        SignInCase{
            "AndroidCreatesTheAccount", [](Calls& c) { Login::Android(c.result(), c.error()); },
            R"(LoginWithDeviceId {"titleId":"GLINT","deviceId":"phone-1","createAccount":true})"},
        SignInCase{
            "AndroidAsAsked", [](Calls& c) { Login::Android(false, c.result(), c.error()); },
            R"(LoginWithDeviceId {"titleId":"GLINT","deviceId":"phone-1","createAccount":false})"},
        SignInCase{
            "Anonymous", [](Calls& c) { Login::Anonymous(c.result(), c.error()); },
            R"(LoginWithCustomId {"titleId":"GLINT","customId":"glint-anonymous","createAccount":true})"},
        SignInCase{
            "Email", [](Calls& c) { Login::Email("ann@example.org", "pw", c.result(), c.error()); },
            R"(LoginWithEmail {"titleId":"GLINT","email":"ann@example.org","password":"pw"})"},
        SignInCase{"Account", [](Calls& c) { Login::Account("ann", "", c.result(), c.error()); },
                   R"(LoginWithUsername {"titleId":"GLINT","username":"ann","password":""})"}),
    [](const auto& info) { return info.param.name; });

TEST_F(FacadeFixture, TheLoginLineNeverShowsTheTicket) {
  service::SignInResult result = SignedIn("P1");
  result.newlyCreated = false;
  // Milliseconds since 1970: 1,700,000,000 seconds is 2023-11-14T22:13:20, and the remaining 42 ms
  // are printed as .042.
  result.lastLoginTime = service::Timestamp(std::chrono::milliseconds(1'700'000'000'042));
  recorder_.Succeed(result);
  Login::Android([] {});
  Drain();
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_EQ(log_[0],
            Info("Login: player P1, new account: no, last sign-in: 2023-11-14T22:13:20.042Z"));
  EXPECT_THAT(log_[0].text, Not(HasSubstr("ticket-secret-42")));
}

TEST_F(FacadeFixture, AnUnreachableServiceWithoutErrorCallbackOnlyLogs) {
  service_client::OfflineTransport offline;
  // Replaces the recording client, so the sign-in below goes to the offline transport and fails
  // there.
  BindTo(offline);
  Calls calls;
  Login::Android(calls.result());
  Drain();
  EXPECT_EQ(calls.results, 0);
  EXPECT_FALSE(Login::isLogged());
  EXPECT_THAT(log_, ElementsAre(Error("Login Error: The service is offline (Unreachable)")));
}

// The answers are used in sending order, so P1 completes first and P2 second. Each completion
// overwrites the player, which leaves P2, while each caller still gets exactly one call.
TEST_F(FacadeFixture, TwoSignInsEachCallTheirOwnCallbackAndTheLastToCompleteNamesThePlayer) {
  recorder_.Succeed(SignedIn("P1"));
  recorder_.Succeed(SignedIn("P2"));
  Calls first;
  Calls second;
  Login::Android(first.result());
  Login::Android(second.result());
  Drain();
  EXPECT_EQ(recorder_.sentTexts().size(), 2u);
  EXPECT_EQ(first.results, 1);
  EXPECT_EQ(second.results, 1);
  EXPECT_EQ(Login::playerId(), "P2");
}

// The signed-in player belongs to the binding and its client, so binding anew drops the player
// without any sign-out.
TEST_F(FacadeFixture, AFreshBindingStartsWithNoPlayer) {
  recorder_.Succeed(SignedIn("P1"));
  Login::Android([] {});
  Drain();
  // Shows that there was a player to lose; without it the checks after BindTo() would pass for
  // nothing.
  ASSERT_EQ(Login::playerId(), "P1");
  RecordingTransport other;
  BindTo(other);
  EXPECT_EQ(Login::playerId(), "");
  EXPECT_FALSE(Login::isLogged());
}

TEST_F(FacadeFixture, WithNoClientBoundASignInFailsOnTheNextDrain) {
  // Ends the binding only; client_ still exists, but the facade can no longer reach it.
  binding_.reset();
  Calls calls;
  Login::Android(calls.result(), calls.error());
  // Even this failure, known at once, has to wait for the drain, so callers see the same order as
  // with a real answer.
  EXPECT_EQ(calls.errors, 0) << "failed inside the call";
  Drain();
  EXPECT_EQ(calls.errors, 1);
  EXPECT_THAT(log_,
              ElementsAre(Error("Login Error: No service client is bound to the backend facade "
                                "(Unreachable)")));
}

// A lambda without captures converts to a function pointer and that converts to bool, so the first
// callback could also fit the overload that begins with the flag. The calls must compile and pick
// the callback form; only the Android one sends a request.
TEST_F(FacadeFixture, CallbacksWithoutCapturesAreNeverTakenForTheCreateAccountFlag) {
  Login::Android([] {}, [] {});
  Login::iOS([] {}, [] {});
  Drain();
  EXPECT_THAT(
      recorder_.sentTexts(),
      ElementsAre(
          R"(LoginWithDeviceId {"titleId":"GLINT","deviceId":"phone-1","createAccount":true})"));
}

// Neither callback runs for these calls, not even the error one, so code that waits for an answer
// from them would wait for ever.
TEST_F(FacadeFixture, SignInsOfOtherPlatformsDoNothingAtAll) {
  Calls calls;
  // Includes the overloads with a flag, once true and once false, as well as the link calls, so
  // that no variant slips through to the transport.
  const std::vector<std::function<void()>> absent = {
      [&] { Login::iOS(calls.result(), calls.error()); },
      [&] { Login::iOS(true, calls.result(), calls.error()); },
      [&] { Login::GameCenter(calls.result(), calls.error()); },
      [&] { Login::GameCenter(false, calls.result(), calls.error()); },
      [&] { Login::GoogleAccount(calls.result(), calls.error()); },
      [&] { Login::GoogleAccount(true, calls.result(), calls.error()); },
      [&] { Login::LinkGoogleAccount(calls.result(), calls.error()); },
      [&] { Login::LinkGameCenterAccount(calls.result(), calls.error()); },
      [&] { Login::LinkiOSAccount(calls.result(), calls.error()); },
  };
  for (const auto& call : absent) call();
  Drain();
  EXPECT_THAT(recorder_.sentTexts(), IsEmpty());
  EXPECT_THAT(log_, IsEmpty());
  EXPECT_EQ(calls.results + calls.errors, 0);
}

TEST_F(FacadeFixture, LinkingTheDeviceKeepsThePlayerAndTheSessionAndLogsNothing) {
  recorder_.Succeed(SignedIn("P1"));
  Login::Email("ann@example.org", "pw", [] {});
  Drain();
  // Drops the line of the sign-in, so the empty log checked at the end speaks of the link alone.
  log_.clear();
  Calls calls;
  Login::LinkAndroidAccount(calls.result(), calls.error());
  Drain();
  // back() is the link, since the sign-in before it was recorded first. The request carries the
  // device id but no title id.
  EXPECT_EQ(recorder_.sentTexts().back(), R"(LinkDeviceId {"deviceId":"phone-1"})");
  EXPECT_EQ(calls.results, 1);
  EXPECT_EQ(Login::playerId(), "P1");
  EXPECT_TRUE(Login::isLogged());
  EXPECT_THAT(log_, IsEmpty());
}

// Linking logs nothing on success, but a failure is reported with the same "Login Error: " prefix
// as a sign-in, and the error callback runs once.
TEST_F(FacadeFixture, AFailedLinkUsesTheSignInFailureLine) {
  recorder_.Fail({service::ErrorCode::AlreadyTaken, "The device is linked to another player"});
  Calls calls;
  Login::LinkAndroidAccount(calls.result(), calls.error());
  Drain();
  EXPECT_EQ(calls.errors, 1);
  EXPECT_THAT(
      log_,
      ElementsAre(Error("Login Error: The device is linked to another player (AlreadyTaken)")));
}

}  // namespace
}  // namespace glint::test
