/*
 * Checks the service's guards: ticket validity and expiry, separation between players, exact
 * storage of awkward text, size limits, password lockout and refused overdrafts. Tests that expect
 * a refusal of a write go on to read the state back, so an error code alone is not enough to pass.
 * Time-dependent rules are driven by AdvanceClock, stepping to just before a limit and then onto
 * it. The lockout tests depend on the exact number and order of failed sign-ins, so an added or
 * removed call shifts the later expectations.
 */
#include <chrono>

#include "Conformance.h"
#include "codec/JsonCodec.h"

namespace service::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Key;
using ::testing::UnorderedElementsAre;

TEST_P(ServiceConformance, RequestsWithoutAValidTicketAreNotSignedIn) {
  const SignedIn player = NewPlayer("phone");
  std::string altered = player.ticket;
  // Picks a replacement that differs from the present last character: '0' becomes '1', anything
  // else becomes '0'. The altered ticket therefore never equals the real one.
  altered.back() = altered.back() == '0' ? '1' : '0';
  // Keeps the text up to and including the dot and drops what follows. Were there no dot, npos + 1
  // would wrap to 0 and this case would only repeat the empty ticket.
  const std::string sessionOnly = player.ticket.substr(0, player.ticket.find('.') + 1);
  for (const std::string& ticket :
       {std::string(), std::string("forged"), altered, sessionOnly, player.ticket + "0"}) {
    EXPECT_THAT(Call(GetUserDataRequest{}, ticket), FailsWith(ErrorCode::NotSignedIn)) << ticket;
  }
}

// Builds one default request for each alternative of AnyRequest whose kCaller is SignedIn. The
// fold runs the lambda once per index at compile-time types, and the constexpr test discards the
// rest, so those need no default constructor. A request type added to the variant is picked up
// without a change here.
template <std::size_t... I>
std::vector<AnyRequest> SignedInOperations(std::index_sequence<I...>) {
  std::vector<AnyRequest> requests;
  (
      [&] {
        using R = std::variant_alternative_t<I, AnyRequest>;
        if constexpr (R::kCaller == Caller::SignedIn) requests.emplace_back(R{});
      }(),
      ...);
  return requests;
}

TEST_P(ServiceConformance, EveryOperationButSignInNeedsATicket) {
  NewPlayer("phone");
  const auto requests =
      SignedInOperations(std::make_index_sequence<std::variant_size_v<AnyRequest>>());
  // With an empty list the loop below would pass without checking anything.
  ASSERT_FALSE(requests.empty());
  for (const AnyRequest& request : requests) {
    // The requests carry default fields, which an operation may find invalid. NotSignedIn must
    // still be the answer, so the ticket has to be judged before the fields.
    const auto answer = endpoint().Send(request, "");
    EXPECT_THAT(answer, FailsWith(ErrorCode::NotSignedIn)) << OperationName(request);
  }
}

TEST_P(ServiceConformance, ATicketExpiresAfterThirtyDays) {
  const SignedIn player = NewPlayer("phone");
  // One millisecond short of thirty days the ticket still works; the next step reaches thirty days
  // exactly and it does not. The successful call in between must not extend its life.
  endpoint().AdvanceClock(std::chrono::days(30) - std::chrono::milliseconds(1));
  EXPECT_THAT(Call(GetUserDataRequest{}, player.ticket), Succeeds());
  endpoint().AdvanceClock(std::chrono::milliseconds(1));
  EXPECT_THAT(Call(GetUserDataRequest{}, player.ticket), FailsWith(ErrorCode::NotSignedIn));
  // The last field forbids creating an account, so success shows that the account outlives its
  // ticket.
  EXPECT_THAT(Call(LoginWithDeviceIdRequest{kTitle, "phone", false}), Succeeds());
}

TEST_P(ServiceConformance, ATicketActsOnlyForItsOwnPlayer) {
  const SignedIn first = NewPlayer("phone-1");
  const SignedIn second = NewPlayer("phone-2");
  ASSERT_THAT(Call(UpdateUserDataRequest{{{"k", "second's"}}, {}, {}}, second.ticket), Succeeds());
  const auto firstData = Call(GetUserDataRequest{}, first.ticket);
  ASSERT_THAT(firstData, Succeeds());
  EXPECT_THAT(firstData.value().data, IsEmpty());
  const auto secondData = Call(GetUserDataRequest{}, second.ticket);
  ASSERT_THAT(secondData, Succeeds());
  EXPECT_THAT(secondData.value().data, ElementsAre(Key("k")));
}

TEST_P(ServiceConformance, AnotherPlayersPrivateEntryAnswersAsAMissingOne) {
  const SignedIn owner = NewPlayer("phone-1");
  const SignedIn reader = NewPlayer("phone-2");
  ASSERT_THAT(Call(UpdateUserDataRequest{{{"secret", "s"}}, {}, Permission::Private}, owner.ticket),
              Succeeds());
  ASSERT_THAT(Call(UpdateUserDataRequest{{{"shown", "p"}}, {}, Permission::Public}, owner.ticket),
              Succeeds());
  // The hidden key and the absent key must get the same answer, success with no data. A distinct
  // error for "secret" would tell the reader that it exists.
  for (const std::string key : {"secret", "missing"}) {
    const auto named =
        Call(GetUserDataRequest{owner.playerId, std::vector<std::string>{key}}, reader.ticket);
    ASSERT_THAT(named, Succeeds()) << key;
    EXPECT_THAT(named.value().data, IsEmpty()) << key;
  }
  // Without a key list the private entry is silently filtered out for another player.
  const auto all = Call(GetUserDataRequest{owner.playerId, std::nullopt}, reader.ticket);
  ASSERT_THAT(all, Succeeds());
  EXPECT_THAT(all.value().data, ElementsAre(Key("shown")));
  // Naming one's own id gives the owner's view, with private entries included.
  const auto own = Call(GetUserDataRequest{owner.playerId, std::nullopt}, owner.ticket);
  ASSERT_THAT(own, Succeeds());
  EXPECT_THAT(own.value().data, UnorderedElementsAre(Key("secret"), Key("shown")));
}

TEST_P(ServiceConformance, SqlLookingKeysAndValuesAreStoredAndReadBackExactly) {
  const SignedIn player = NewPlayer("phone");
  // Covers quotes, comment marks, pattern wildcards, non-ASCII text and parameter marks. The
  // explicit length 10 keeps the embedded zero byte: 3 characters, the zero, then 6 more. Built
  // from the bare literal, the string would end after "nul".
  const std::map<std::string, std::string> data{
      {"'; DROP TABLE player_data; --", "x' OR '1'='1"},
      {"\" OR 1=1 --", "); DELETE FROM sessions; --"},
      {"%_\\?", std::string("nul\0inside", 10)},
      {"Ключ ✓", "?, ?, ?"},
  };
  ASSERT_THAT(Call(UpdateUserDataRequest{data, {}, {}}, player.ticket), Succeeds());
  const auto read = Call(GetUserDataRequest{}, player.ticket);
  ASSERT_THAT(read, Succeeds());
  // The sizes are compared first; at() then throws if a key came back changed.
  ASSERT_EQ(read.value().data.size(), data.size());
  for (const auto& [key, value] : data) EXPECT_EQ(read.value().data.at(key).value, value) << key;
  EXPECT_THAT(Call(LoginWithDeviceIdRequest{kTitle, "phone", false}), Succeeds());
}

TEST_P(ServiceConformance, AnOversizedFieldIsRefusedAndNothingOfTheRequestKept) {
  const SignedIn player = NewPlayer("phone");
  // "big" is one byte over the default value limit. "small" is valid alone and must still not be
  // kept.
  const std::map<std::string, std::string> data{
      {"big", std::string(FieldLimits{}.valueBytes + 1, 'v')}, {"small", "v"}};
  EXPECT_THAT(Call(UpdateUserDataRequest{data, {}, {}}, player.ticket),
              FailsWith(ErrorCode::TooLarge));
  // Here the key is too long, at 257 bytes, while its value is fine.
  EXPECT_THAT(Call(UpdateUserDataRequest{{{std::string(257, 'k'), "v"}}, {}, {}}, player.ticket),
              FailsWith(ErrorCode::TooLarge));
  const auto read = Call(GetUserDataRequest{}, player.ticket);
  ASSERT_THAT(read, Succeeds());
  EXPECT_THAT(read.value().data, IsEmpty());
}

TEST_P(ServiceConformance, RepeatedWrongPasswordsLockPasswordSignInForAGrowingTime) {
  NewPasswordPlayer("robin", "lantern1");
  const LoginWithUsernameRequest wrong{kTitle, "robin", "wrongpw1"};
  const LoginWithUsernameRequest right{kTitle, "robin", "lantern1"};
  // The sixth wrong password is still answered as InvalidCredentials; the lock shows only from the
  // following call.
  for (int i = 0; i < 6; ++i) EXPECT_THAT(Call(wrong), FailsWith(ErrorCode::InvalidCredentials));
  // The sixth wrong password locked the name for the first window.
  EXPECT_THAT(Call(right), FailsWith(ErrorCode::TooManyAttempts));
  // After exactly 30 seconds the first window is over, so the next guess is checked again, and
  // being wrong it starts a second window.
  endpoint().AdvanceClock(std::chrono::seconds(30));
  EXPECT_THAT(Call(wrong), FailsWith(ErrorCode::InvalidCredentials));
  // The next lock lasts twice as long.
  endpoint().AdvanceClock(std::chrono::seconds(59));
  // At 59 of 60 seconds even the right password is refused; one second later it is accepted.
  EXPECT_THAT(Call(right), FailsWith(ErrorCode::TooManyAttempts));
  endpoint().AdvanceClock(std::chrono::seconds(1));
  EXPECT_THAT(Call(right), Succeeds());
  // A success starts the count again.
  EXPECT_THAT(Call(wrong), FailsWith(ErrorCode::InvalidCredentials));
  // Had the earlier failures still counted, the single wrong guess above would have locked the
  // name again.
  EXPECT_THAT(Call(right), Succeeds());
}

TEST_P(ServiceConformance, WrongPasswordsCountAgainstTheAccountUnderEitherName) {
  NewPasswordPlayer("robin", "lantern1");
  // Three rounds of two guesses make six, the number that locks. Counted per name, each name would
  // stand at three and the sign-in below would succeed.
  for (int i = 0; i < 3; ++i) {
    EXPECT_THAT(Call(LoginWithUsernameRequest{kTitle, "robin", "wrongpw1"}),
                FailsWith(ErrorCode::InvalidCredentials));
    EXPECT_THAT(Call(LoginWithEmailRequest{kTitle, "robin@example.test", "wrongpw1"}),
                FailsWith(ErrorCode::InvalidCredentials));
  }
  EXPECT_THAT(Call(LoginWithEmailRequest{kTitle, "robin@example.test", "lantern1"}),
              FailsWith(ErrorCode::TooManyAttempts));
}

TEST_P(ServiceConformance, AnUnknownNameIsLockedOutLikeAKnownOne) {
  const LoginWithEmailRequest wrong{kTitle, "nobody@example.test", "wrongpw1"};
  // The same six answers and then a lock as for a real account, so the lockout does not reveal
  // whether the address is registered.
  for (int i = 0; i < 6; ++i) EXPECT_THAT(Call(wrong), FailsWith(ErrorCode::InvalidCredentials));
  EXPECT_THAT(Call(wrong), FailsWith(ErrorCode::TooManyAttempts));
}

TEST_P(ServiceConformance, AnOverdraftIsRefusedAndChangesNothing) {
  const SignedIn player = NewPlayer("phone");
  ASSERT_THAT(Call(AddUserVirtualCurrencyRequest{"GC", 10}, player.ticket), Succeeds());
  EXPECT_THAT(Call(SubtractUserVirtualCurrencyRequest{"GC", 11}, player.ticket),
              FailsWith(ErrorCode::InsufficientFunds));
  // A currency the player never held counts as a zero balance, not as an invalid request.
  EXPECT_THAT(Call(SubtractUserVirtualCurrencyRequest{"GE", 1}, player.ticket),
              FailsWith(ErrorCode::InsufficientFunds));
  const auto inventory = Call(GetUserInventoryRequest{}, player.ticket);
  ASSERT_THAT(inventory, Succeeds());
  // The comparison covers the whole map, so the refused "GE" request must not leave an entry
  // behind either.
  EXPECT_EQ(inventory.value().virtualCurrency, (CurrencyAmounts{{"GC", 10}}));
}

}  // namespace
}  // namespace service::test
