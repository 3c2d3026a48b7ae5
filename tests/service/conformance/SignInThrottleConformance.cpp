/*
 * Checks how sign-in limits behave across parallel requests and client addresses, and how many
 * accounts one address may create. Call sends from the default address and CallFrom from a chosen
 * loopback one, which lets a test play several clients. Where the number of refusals matters,
 * answers are counted by error code in a Tally and compared as a whole. The account's owner must
 * keep access from an address that has signed in before.
 */
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "Conformance.h"

namespace service::test {
namespace {

// The error codes of the answers, counted; "ok" for a success.
using Tally = std::map<std::string, int>;

// Gives successes and failures one kind of key, so that a Tally can count both and an unexpected
// code breaks the comparison.
template <typename T>
std::string CodeOf(const Outcome<T>& outcome) {
  return outcome.ok() ? "ok" : std::string(ErrorCodeName(outcome.error().code));
}

std::string Loopback(int host) { return "127.0.0." + std::to_string(host); }

TEST_P(ServiceConformance, ParallelGuessesOnAFreshAccountAreCheckedOnlyUntilTheLock) {
  NewPasswordPlayer("robin", "lantern1");
  Tally tally;
  std::mutex mutex;
  std::vector<std::thread> guessers;
  for (int i = 0; i < 60; ++i) {
    guessers.emplace_back([&] {
      std::string code;
      // An exception that left the thread function would end the whole process. Its text is
      // counted instead, which makes the tally differ and shows the cause.
      try {
        code = CodeOf(Call(LoginWithUsernameRequest{kTitle, "robin", "wrongpw1"}));
      } catch (const std::exception& error) {
        code = error.what();
      }
      // Taken only after the call has returned, so the lock guards the map without making the
      // guesses run one after another.
      const std::lock_guard lock(mutex);
      ++tally[code];
    });
  }
  // The threads hold references to the locals above, so they must all finish before the tally is
  // read and the locals go away.
  for (std::thread& guesser : guessers) guesser.join();
  // Five free wrong passwords, and the sixth that locks.
  EXPECT_EQ(tally, (Tally{{"InvalidCredentials", 6}, {"TooManyAttempts", 54}}));
  EXPECT_THAT(Call(LoginWithUsernameRequest{kTitle, "robin", "lantern1"}),
              FailsWith(ErrorCode::TooManyAttempts));
}

TEST_P(ServiceConformance, GuessesFromAnotherAddressDoNotLockTheOwnerOut) {
  NewPasswordPlayer("robin", "lantern1");
  const std::string attacker = Loopback(9);
  for (int i = 0; i < 6; ++i) {
    EXPECT_THAT(CallFrom(attacker, LoginWithUsernameRequest{kTitle, "robin", "wrongpw1"}),
                FailsWith(ErrorCode::InvalidCredentials));
  }
  // Even the right password is refused from the address that made the guesses, while the default
  // address below is unaffected.
  EXPECT_THAT(CallFrom(attacker, LoginWithUsernameRequest{kTitle, "robin", "lantern1"}),
              FailsWith(ErrorCode::TooManyAttempts));
  EXPECT_THAT(Call(LoginWithUsernameRequest{kTitle, "robin", "lantern1"}), Succeeds());
  EXPECT_THAT(Call(LoginWithEmailRequest{kTitle, "robin@example.test", "lantern1"}), Succeeds());
}

TEST_P(ServiceConformance, GuessesFromManyAddressesStayBoundedWhileTheOwnerSignsIn) {
  // The owner signed in from the default address when the account was made.
  NewPasswordPlayer("robin", "lantern1");
  Tally tally;
  // Ten addresses try six times each. The first three use 18 checked guesses and the fourth 3
  // more, which makes 21. Its other 3 and the 36 of the last six addresses are refused, 39 in all.
  for (int host = 10; host < 20; ++host) {
    for (int i = 0; i < 6; ++i) {
      ++tally[CodeOf(
          CallFrom(Loopback(host), LoginWithEmailRequest{kTitle, "robin@example.test", "guess"}))];
    }
  }
  // Twenty free across the account, and the one that locks it for new addresses.
  EXPECT_EQ(tally, (Tally{{"InvalidCredentials", 21}, {"TooManyAttempts", 39}}));
  EXPECT_THAT(CallFrom(Loopback(20), LoginWithUsernameRequest{kTitle, "robin", "lantern1"}),
              FailsWith(ErrorCode::TooManyAttempts));
  EXPECT_THAT(Call(LoginWithUsernameRequest{kTitle, "robin", "lantern1"}), Succeeds());
  // The owner's success clears the account's count for every address.
  EXPECT_THAT(CallFrom(Loopback(20), LoginWithUsernameRequest{kTitle, "robin", "lantern1"}),
              Succeeds());
}

TEST_P(ServiceConformance, NewAccountsAreLimitedPerClientAddressAndWindow) {
  const std::string busy = Loopback(30);
  // These creations fill the address's allowance for the window, so the next new device is the
  // first one refused.
  for (int i = 0; i < 100; ++i) {
    ASSERT_THAT(
        CallFrom(busy, LoginWithDeviceIdRequest{kTitle, "device-" + std::to_string(i), true}),
        Succeeds())
        << i;
  }
  const LoginWithDeviceIdRequest oneMore{kTitle, "device-100", true};
  EXPECT_THAT(CallFrom(busy, oneMore), FailsWith(ErrorCode::TooManyAttempts));
  // The refusal created nothing, and accounts that exist still sign in.
  EXPECT_THAT(CallFrom(busy, LoginWithDeviceIdRequest{kTitle, "device-100", false}),
              FailsWith(ErrorCode::AccountNotFound));
  // Creation is allowed in this request, but device-7 exists, so it is a plain sign-in and the
  // limit does not apply.
  EXPECT_THAT(CallFrom(busy, LoginWithDeviceIdRequest{kTitle, "device-7", true}), Succeeds());
  EXPECT_THAT(CallFrom(Loopback(31), LoginWithCustomIdRequest{kTitle, "custom-1", true}),
              Succeeds());
  // An hour later the same request passes; newlyCreated also confirms that the refused attempt had
  // left no account.
  endpoint().AdvanceClock(std::chrono::hours(1));
  const auto later = CallFrom(busy, oneMore);
  ASSERT_THAT(later, Succeeds());
  EXPECT_TRUE(later.value().newlyCreated);
}

}  // namespace
}  // namespace service::test
