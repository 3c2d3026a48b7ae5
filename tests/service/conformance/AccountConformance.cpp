/*
 * States the account rules that each service run under ServiceConformance has to keep: signing in,
 * linking devices, passwords, names, lookups and sessions. Tests send typed requests through Call,
 * passing the ticket from an earlier sign-in when the operation acts for a player, and match the
 * outcome against success or an error code. Several tests register the same user names and
 * devices, so they rely on starting without accounts left by another test.
 */
#include "Conformance.h"

namespace service::test {
namespace {

using ::testing::IsEmpty;

// The request's last field says whether an unknown device may create an account. The second
// sign-in passes false, so it can succeed only by finding the first one's account.
TEST_P(ServiceConformance, DeviceSignInCreatesTheAccountOnceAndFindsItAfter) {
  const auto first = Call(LoginWithDeviceIdRequest{kTitle, "phone-1", true});
  ASSERT_THAT(first, Succeeds());
  EXPECT_TRUE(first.value().newlyCreated);
  // The time reported is that of an earlier sign-in, so a new account has none.
  EXPECT_FALSE(first.value().lastLoginTime.has_value());

  const auto again = Call(LoginWithDeviceIdRequest{kTitle, "phone-1", false});
  ASSERT_THAT(again, Succeeds());
  EXPECT_EQ(again.value().playerId, first.value().playerId);
  EXPECT_FALSE(again.value().newlyCreated);
  EXPECT_TRUE(again.value().lastLoginTime.has_value());
  // Each sign-in opens a session of its own, even for the same device.
  EXPECT_NE(again.value().ticket, first.value().ticket);
}

TEST_P(ServiceConformance, SignInWithoutCreateFindsNoAccountForAnUnknownIdentifier) {
  EXPECT_THAT(Call(LoginWithDeviceIdRequest{kTitle, "unknown", false}),
              FailsWith(ErrorCode::AccountNotFound));
  EXPECT_THAT(Call(LoginWithCustomIdRequest{kTitle, "unknown", false}),
              FailsWith(ErrorCode::AccountNotFound));
}

// An identifier is looked up within its kind and its title, so the same text leads to three
// separate accounts.
TEST_P(ServiceConformance, DeviceCustomAndTitleEachKeepTheirOwnAccounts) {
  const auto device = Call(LoginWithDeviceIdRequest{kTitle, "same-id", true});
  const auto custom = Call(LoginWithCustomIdRequest{kTitle, "same-id", true});
  const auto otherTitle = Call(LoginWithDeviceIdRequest{"T2", "same-id", true});
  ASSERT_THAT(device, Succeeds());
  ASSERT_THAT(custom, Succeeds());
  ASSERT_THAT(otherTitle, Succeeds());
  EXPECT_NE(device.value().playerId, custom.value().playerId);
  EXPECT_NE(device.value().playerId, otherTitle.value().playerId);
  EXPECT_TRUE(otherTitle.value().newlyCreated);
}

TEST_P(ServiceConformance, SignInRefusesAMissingOrMalformedTitle) {
  EXPECT_THAT(Call(LoginWithDeviceIdRequest{"", "phone", true}),
              FailsWith(ErrorCode::InvalidRequest));
  // The title's form is checked, not just its presence; creation is allowed in all three calls, so
  // a missing account cannot be the reason for refusal.
  EXPECT_THAT(Call(LoginWithDeviceIdRequest{"../T1", "phone", true}),
              FailsWith(ErrorCode::InvalidRequest));
  EXPECT_THAT(Call(LoginWithDeviceIdRequest{kTitle, "", true}),
              FailsWith(ErrorCode::InvalidRequest));
}

TEST_P(ServiceConformance, PasswordSignInsFindTheAccountByEmailOrUserName) {
  const SignedIn player = NewPasswordPlayer("robin", "lantern1");
  // The address is matched without regard to letter case.
  const auto byEmail = Call(LoginWithEmailRequest{kTitle, "ROBIN@example.test", "lantern1"});
  const auto byName = Call(LoginWithUsernameRequest{kTitle, "robin", "lantern1"});
  ASSERT_THAT(byEmail, Succeeds());
  ASSERT_THAT(byName, Succeeds());
  EXPECT_EQ(byEmail.value().playerId, player.playerId);
  EXPECT_EQ(byName.value().playerId, player.playerId);
}

TEST_P(ServiceConformance, AWrongPasswordAnswersAlikeForKnownAndUnknownEmails) {
  NewPasswordPlayer("wren", "meadow12");
  const auto wrong = Call(LoginWithEmailRequest{kTitle, "wren@example.test", "wrongpw1"});
  const auto unknown = Call(LoginWithEmailRequest{kTitle, "nobody@example.test", "wrongpw1"});
  ASSERT_THAT(wrong, FailsWith(ErrorCode::InvalidCredentials));
  ASSERT_THAT(unknown, FailsWith(ErrorCode::InvalidCredentials));
  // The texts must agree as well as the codes, or the wording would reveal which addresses have an
  // account.
  EXPECT_EQ(wrong.error().message, unknown.error().message);
  EXPECT_THAT(Call(LoginWithUsernameRequest{kTitle, "wren", "wrongpw1"}),
              FailsWith(ErrorCode::InvalidCredentials));
}

TEST_P(ServiceConformance, ALinkedDeviceSignsInToTheLinkingAccount) {
  const SignedIn player = NewPlayer("phone-a");
  ASSERT_THAT(Call(LinkDeviceIdRequest{"tablet-a"}, player.ticket), Succeeds());
  // Linking the same device to the same account again succeeds and changes nothing, so a client
  // may repeat the request.
  EXPECT_THAT(Call(LinkDeviceIdRequest{"tablet-a"}, player.ticket), Succeeds());
  // Creation is off, so this sign-in can only reach an account through the link.
  const auto tablet = Call(LoginWithDeviceIdRequest{kTitle, "tablet-a", false});
  ASSERT_THAT(tablet, Succeeds());
  EXPECT_EQ(tablet.value().playerId, player.playerId);
}

TEST_P(ServiceConformance, ADeviceOfAnotherAccountIsNotLinked) {
  const SignedIn player = NewPlayer("phone-a");
  const SignedIn other = NewPlayer("phone-b");
  EXPECT_THAT(Call(LinkDeviceIdRequest{"phone-b"}, player.ticket),
              FailsWith(ErrorCode::AlreadyTaken));
  // The refused link must leave the device with its owner.
  const auto phoneB = Call(LoginWithDeviceIdRequest{kTitle, "phone-b", false});
  ASSERT_THAT(phoneB, Succeeds());
  EXPECT_EQ(phoneB.value().playerId, other.playerId);
}

TEST_P(ServiceConformance, TheDisplayNameIsStoredAndShownInTheProfile) {
  const SignedIn player = NewPlayer("phone");
  const auto updated = Call(UpdateDisplayNameRequest{"Rowan Ü"}, player.ticket);
  ASSERT_THAT(updated, Succeeds());
  EXPECT_EQ(updated.value().displayName, "Rowan Ü");
  const auto profile =
      Call(GetPlayerProfileRequest{player.playerId, true, false, false}, player.ticket);
  ASSERT_THAT(profile, Succeeds());
  EXPECT_EQ(profile.value().profile.displayName, "Rowan Ü");
}

TEST_P(ServiceConformance, DisplayNamesOutsideTheBoundsAreRefused) {
  const SignedIn player = NewPlayer("phone");
  // Two characters are too few and 26 too many; the third name has an acceptable length and fails
  // for its tab character.
  for (const std::string& name :
       {std::string("ab"), std::string(26, 'x'), std::string("tab\there")}) {
    EXPECT_THAT(Call(UpdateDisplayNameRequest{name}, player.ticket),
                FailsWith(ErrorCode::InvalidRequest))
        << name;
  }
}

TEST_P(ServiceConformance, AUserNameAndPasswordAreAddedOnceAndNeverShared) {
  const SignedIn robin = NewPasswordPlayer("robin", "lantern1");
  // The new name and address are both free. The refusal comes from the account, which already has
  // a user name and password, hence Conflict and not AlreadyTaken.
  EXPECT_THAT(
      Call(AddUsernamePasswordRequest{"robin2", "lantern1", "robin2@example.test"}, robin.ticket),
      FailsWith(ErrorCode::Conflict));
  // A device account without a password yet, so the refusals below concern the name and the
  // address alone.
  const SignedIn finch = NewPlayer("phone-finch");
  const auto nameTaken =
      Call(AddUsernamePasswordRequest{"robin", "harbour9", "finch@example.test"}, finch.ticket);
  EXPECT_THAT(nameTaken, FailsWith(ErrorCode::AlreadyTaken));
  // Differs from the registered address only in letter case and still counts as taken.
  const auto emailTaken =
      Call(AddUsernamePasswordRequest{"finch", "harbour9", "Robin@Example.test"}, finch.ticket);
  EXPECT_THAT(emailTaken, FailsWith(ErrorCode::AlreadyTaken));
  // Nothing tells which of the two is taken, so a free name probes no e-mail address.
  if (!nameTaken.ok() && !emailTaken.ok()) {
    // Both calls must have failed before their errors are read, since the checks above let the
    // test go on either way.
    EXPECT_EQ(nameTaken.error().message, emailTaken.error().message);
  }
}

TEST_P(ServiceConformance, AddingAPasswordChecksEveryField) {
  const SignedIn player = NewPlayer("phone");
  struct Case {
    AddUsernamePasswordRequest request;
    ErrorCode code;
  };
  // One field is wrong in each row and the others are valid, so the code can be traced to that
  // field. A short password or a malformed address is InvalidRequest, while 129 characters in the
  // name or password are TooLarge.
  const Case cases[] = {
      {{"", "lantern1", "a@example.test"}, ErrorCode::InvalidRequest},
      {{"robin", "short", "a@example.test"}, ErrorCode::InvalidRequest},
      {{"robin", "lantern1", "not-an-address"}, ErrorCode::InvalidRequest},
      {{"robin", std::string(129, 'p'), "a@example.test"}, ErrorCode::TooLarge},
      {{std::string(129, 'a'), "lantern1", "a@example.test"}, ErrorCode::TooLarge},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(Call(c.request, player.ticket), FailsWith(c.code)) << c.request.username;
  }
}

TEST_P(ServiceConformance, TheContactEmailIsSetAndRemoved) {
  const SignedIn player = NewPlayer("phone");
  EXPECT_THAT(Call(AddOrUpdateContactEmailRequest{"me@example.test"}, player.ticket), Succeeds());
  // A malformed address is refused even though a valid one is already set.
  EXPECT_THAT(Call(AddOrUpdateContactEmailRequest{"me at example"}, player.ticket),
              FailsWith(ErrorCode::InvalidRequest));
  EXPECT_THAT(Call(RemoveContactEmailRequest{}, player.ticket), Succeeds());
}

TEST_P(ServiceConformance, AccountInfoNamesTheAccountByAnyOfItsIdentifiers) {
  const SignedIn robin = NewPasswordPlayer("robin", "lantern1");
  const SignedIn finch = NewPasswordPlayer("finch", "harbour9");
  ASSERT_THAT(Call(UpdateDisplayNameRequest{"Finch"}, finch.ticket), Succeeds());
  // The fields are player id, e-mail and user name. The last request gives all three, which is
  // accepted because they name the same account.
  const GetAccountInfoRequest requests[] = {{finch.playerId, "", ""},
                                            {"", "finch@example.test", ""},
                                            {"", "", "finch"},
                                            {finch.playerId, "finch@example.test", "finch"}};
  for (const auto& request : requests) {
    const auto info = Call(request, robin.ticket);
    ASSERT_THAT(info, Succeeds());
    // Another player's account shows only its public fields.
    EXPECT_EQ(info.value().playerId, finch.playerId);
    EXPECT_EQ(info.value().displayName, "Finch");
    EXPECT_THAT(info.value().username, IsEmpty());
    EXPECT_FALSE(info.value().created.has_value());
  }
  // A request with no names means the caller's own account. The private fields appear here even
  // when the account is looked up by e-mail, so what counts is who asks and not how.
  for (const auto& request :
       {GetAccountInfoRequest{}, GetAccountInfoRequest{"", "robin@example.test", ""}}) {
    const auto own = Call(request, robin.ticket);
    ASSERT_THAT(own, Succeeds());
    EXPECT_EQ(own.value().playerId, robin.playerId);
    EXPECT_EQ(own.value().username, "robin");
    EXPECT_TRUE(own.value().created.has_value());
  }
}

TEST_P(ServiceConformance, APlayerKeepsOnlyTheNewestLiveSessions) {
  std::vector<std::string> tickets;
  // With 26 sign-ins the first ticket is dead and the second still works, so 25 sessions stay live
  // and the oldest gives way. Changing that limit means changing this count.
  for (int i = 0; i < 26; ++i) {
    const auto signedIn = Call(LoginWithDeviceIdRequest{kTitle, "phone", true});
    ASSERT_THAT(signedIn, Succeeds());
    tickets.push_back(signedIn.value().ticket);
  }
  EXPECT_THAT(Call(GetUserDataRequest{}, tickets.front()), FailsWith(ErrorCode::NotSignedIn));
  EXPECT_THAT(Call(GetUserDataRequest{}, tickets[1]), Succeeds());
  EXPECT_THAT(Call(GetUserDataRequest{}, tickets.back()), Succeeds());
  // Another player's sign-ins end none of this player's sessions.
  NewPlayer("phone-2");
  // This ticket is now the player's oldest, the next to go if sessions were counted across
  // players.
  EXPECT_THAT(Call(GetUserDataRequest{}, tickets[1]), Succeeds());
}

TEST_P(ServiceConformance, AccountInfoFindsNoAccountForUnknownOrDisagreeingNames) {
  const SignedIn robin = NewPasswordPlayer("robin", "lantern1");
  NewPasswordPlayer("finch", "harbour9");
  EXPECT_THAT(Call(GetAccountInfoRequest{"NOSUCHPLAYER", "", ""}, robin.ticket),
              FailsWith(ErrorCode::AccountNotFound));
  // Both names exist but belong to different players, so the answer is that no account matches,
  // not a choice of one over the other.
  EXPECT_THAT(Call(GetAccountInfoRequest{robin.playerId, "", "finch"}, robin.ticket),
              FailsWith(ErrorCode::AccountNotFound));
}

}  // namespace
}  // namespace service::test
