/*
 * Checks the friends list and the player profiles that others can read. Tests sign in a player and
 * at least one account to befriend or look up, or use an id that does not exist, and send the
 * requests with the first player's ticket. Changes are confirmed by reading the list or profile
 * again, because a successful answer alone does not show what was stored.
 */
#include "Conformance.h"

namespace service::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_P(ServiceConformance, AFriendIsAddedByAnyIdentifierOnce) {
  const SignedIn player = NewPlayer("phone");
  const SignedIn other = NewPasswordPlayer("finch", "harbour9");
  // All three requests name the same player, by id, email and user name in turn. The first creates
  // the friendship; the later two succeed with created false and must not add a second entry.
  const AddFriendRequest requests[] = {
      {other.playerId, "", ""}, {"", "finch@example.test", ""}, {"", "", "finch"}};
  bool first = true;
  for (const AddFriendRequest& request : requests) {
    const auto added = Call(request, player.ticket);
    ASSERT_THAT(added, Succeeds());
    EXPECT_EQ(added.value().created, first);
    first = false;
  }
  const auto list = Call(GetFriendsListRequest{false, false}, player.ticket);
  ASSERT_THAT(list, Succeeds());
  ASSERT_EQ(list.value().friends.size(), 1u);
  EXPECT_EQ(list.value().friends[0].friendPlayerId, other.playerId);
  EXPECT_EQ(list.value().friends[0].username, "finch");
}

TEST_P(ServiceConformance, AFriendMustBeAnotherExistingPlayer) {
  const SignedIn player = NewPlayer("phone");
  // Naming nobody and naming oneself are invalid requests, while a well-formed id without an
  // account is AccountNotFound.
  EXPECT_THAT(Call(AddFriendRequest{}, player.ticket), FailsWith(ErrorCode::InvalidRequest));
  EXPECT_THAT(Call(AddFriendRequest{player.playerId, "", ""}, player.ticket),
              FailsWith(ErrorCode::InvalidRequest));
  EXPECT_THAT(Call(AddFriendRequest{"NOSUCHPLAYER", "", ""}, player.ticket),
              FailsWith(ErrorCode::AccountNotFound));
}

TEST_P(ServiceConformance, FriendTagsAreReplacedAndFriendsRemoved) {
  const SignedIn player = NewPlayer("phone");
  const SignedIn other = NewPlayer("other");
  ASSERT_THAT(Call(AddFriendRequest{other.playerId, "", ""}, player.ticket), Succeeds());
  ASSERT_THAT(Call(SetFriendTagsRequest{other.playerId, {"rival", "trade"}}, player.ticket),
              Succeeds());
  // The second call sends fewer tags than the first. If tags were merged instead of replaced,
  // "rival" would still be in the list.
  ASSERT_THAT(Call(SetFriendTagsRequest{other.playerId, {"trade"}}, player.ticket), Succeeds());
  const auto list = Call(GetFriendsListRequest{}, player.ticket);
  ASSERT_THAT(list, Succeeds());
  ASSERT_EQ(list.value().friends.size(), 1u);
  EXPECT_THAT(list.value().friends[0].tags, ElementsAre("trade"));

  ASSERT_THAT(Call(RemoveFriendRequest{other.playerId}, player.ticket), Succeeds());
  const auto after = Call(GetFriendsListRequest{}, player.ticket);
  ASSERT_THAT(after, Succeeds());
  EXPECT_THAT(after.value().friends, IsEmpty());
  // Removing a friend is not repeatable: the second attempt is NotFound, and so is tagging someone
  // who is no longer a friend.
  EXPECT_THAT(Call(RemoveFriendRequest{other.playerId}, player.ticket),
              FailsWith(ErrorCode::NotFound));
  EXPECT_THAT(Call(SetFriendTagsRequest{other.playerId, {"x"}}, player.ticket),
              FailsWith(ErrorCode::NotFound));
}

TEST_P(ServiceConformance, AProfileCarriesOnlyThePartsAskedFor) {
  const SignedIn player = NewPlayer("phone");
  const SignedIn other = NewPlayer("other");
  // The name is set first, so its absence from the bare profile can only come from the flag.
  ASSERT_THAT(Call(UpdateDisplayNameRequest{"Other One"}, other.ticket), Succeeds());
  const auto bare =
      Call(GetPlayerProfileRequest{other.playerId, false, false, false}, player.ticket);
  ASSERT_THAT(bare, Succeeds());
  EXPECT_EQ(bare.value().profile.playerId, other.playerId);
  // Parts that were not asked for are left unset, while the player id is always filled in.
  EXPECT_FALSE(bare.value().profile.displayName);
  EXPECT_FALSE(bare.value().profile.lastLogin);
  EXPECT_FALSE(bare.value().profile.locations);
  const auto full = Call(GetPlayerProfileRequest{other.playerId, true, true, true}, player.ticket);
  ASSERT_THAT(full, Succeeds());
  EXPECT_EQ(full.value().profile.displayName, "Other One");
  EXPECT_TRUE(full.value().profile.lastLogin);
  EXPECT_TRUE(full.value().profile.locations);
  EXPECT_THAT(Call(GetPlayerProfileRequest{"NOSUCHPLAYER", true, true, true}, player.ticket),
              FailsWith(ErrorCode::AccountNotFound));
}

}  // namespace
}  // namespace service::test
