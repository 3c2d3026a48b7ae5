/*
 * Checks player statistics, their versions and the leaderboards built from them. Scores go in
 * through UpdatePlayerStatistics, which names the version it writes to, and come back by name or
 * as ranked rows. Loading title content with a higher statistic version moves the current board on
 * while the older one stays readable. The ranking tests compare rows as text made by Names, so
 * rank, player and score are checked together.
 */
#include "Conformance.h"

namespace service::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

// Turns each row into "position:name=value", for example "0:Beaxx=9". The position comes from the
// answer and not from the loop, so wrong numbering is caught as well as wrong order.
std::vector<std::string> Names(const LeaderboardResult& board) {
  std::vector<std::string> names;
  for (const LeaderboardEntry& entry : board.leaderboard) {
    names.push_back(std::to_string(entry.position) + ":" + entry.displayName + "=" +
                    std::to_string(entry.statValue));
  }
  return names;
}

TEST_P(ServiceConformance, StatisticsAreUpdatedAndReadByName) {
  const SignedIn player = NewPlayer("phone");
  ASSERT_THAT(
      Call(UpdatePlayerStatisticsRequest{{{"shinies", 3, 0}, {"hours", -2, 0}}}, player.ticket),
      Succeeds());
  // The second update replaces 3 with 4 rather than adding up to 7, and leaves "hours" alone.
  ASSERT_THAT(Call(UpdatePlayerStatisticsRequest{{{"shinies", 4, 0}}}, player.ticket), Succeeds());
  const auto named = Call(GetPlayerStatisticsRequest{{"shinies", "unknown"}}, player.ticket);
  ASSERT_THAT(named, Succeeds());
  // The unknown name is left out without an error.
  ASSERT_EQ(named.value().statistics.size(), 1u);
  EXPECT_EQ(named.value().statistics[0].value, 4);
  const auto all = Call(GetPlayerStatisticsRequest{}, player.ticket);
  ASSERT_THAT(all, Succeeds());
  // The rows come back by name, although "shinies" was written first.
  EXPECT_THAT(all.value().statistics,
              ElementsAre(Field(&Statistic::name, "hours"), Field(&Statistic::name, "shinies")));
}

TEST_P(ServiceConformance, AStatisticUpdateForAnotherVersionIsRefused) {
  const SignedIn player = NewPlayer("phone");
  // The last field is the version the update is meant for. No content is loaded yet, so the
  // current one is 0 and 7 conflicts.
  EXPECT_THAT(Call(UpdatePlayerStatisticsRequest{{{"shinies", 1, 7}}}, player.ticket),
              FailsWith(ErrorCode::Conflict));
  // An update that lists no statistics is refused as invalid, not accepted as doing nothing.
  EXPECT_THAT(Call(UpdatePlayerStatisticsRequest{{}}, player.ticket),
              FailsWith(ErrorCode::InvalidRequest));
  TitleContent content;
  content.titleId = kTitle;
  // Moves the current version from 0 to 2, so an update for 0, accepted by default before, now
  // conflicts and one for 2 lands.
  content.statisticVersions = {{"shinies", 2}};
  endpoint().LoadContent(content);
  EXPECT_THAT(Call(UpdatePlayerStatisticsRequest{{{"shinies", 1, 0}}}, player.ticket),
              FailsWith(ErrorCode::Conflict));
  EXPECT_THAT(Call(UpdatePlayerStatisticsRequest{{{"shinies", 1, 2}}}, player.ticket), Succeeds());
}

TEST_P(ServiceConformance, LeaderboardsRankFromTheTopAroundAPlayerAndAmongFriends) {
  std::vector<SignedIn> players;
  // Listed out of rank order, so the answer has to be sorted by the service: Bea 9, Cy 7, Ada 5,
  // Eve 3, Dee 1.
  const std::pair<const char*, int> values[] = {
      {"Ada", 5}, {"Bea", 9}, {"Cy", 7}, {"Dee", 1}, {"Eve", 3}};
  for (const auto& [name, value] : values) {
    SignedIn player = NewPlayer(name);
    ASSERT_THAT(Call(UpdateDisplayNameRequest{std::string(name) + "xx"}, player.ticket),
                Succeeds());
    ASSERT_THAT(Call(UpdatePlayerStatisticsRequest{{{"shinies", value, 0}}}, player.ticket),
                Succeeds());
    players.push_back(player);
  }
  // A reference into the vector, valid only because nothing is added to it after this point.
  const SignedIn& ada = players[0];
  const auto top = Call(GetLeaderboardRequest{"shinies", 0, 3, {}}, ada.ticket);
  ASSERT_THAT(top, Succeeds());
  EXPECT_THAT(Names(top.value()), ElementsAre("0:Beaxx=9", "1:Cyxx=7", "2:Adaxx=5"));
  // Ten rows are asked for from position 3 but only two remain. Their positions count from the top
  // of the board, not from the start of the page.
  const auto page = Call(GetLeaderboardRequest{"shinies", 3, 10, 0u}, ada.ticket);
  ASSERT_THAT(page, Succeeds());
  EXPECT_THAT(Names(page.value()), ElementsAre("3:Evexx=3", "4:Deexx=1"));

  // An empty player id means the caller. Three rows around rank 2 are one above, the player and
  // one below.
  const auto around = Call(GetLeaderboardAroundPlayerRequest{"", "shinies", 3, {}}, ada.ticket);
  ASSERT_THAT(around, Succeeds());
  EXPECT_THAT(Names(around.value()), ElementsAre("1:Cyxx=7", "2:Adaxx=5", "3:Evexx=3"));
  // Bea is at the top with nobody above, so the window shifts down and still holds three rows.
  const auto aroundTop =
      Call(GetLeaderboardAroundPlayerRequest{players[1].playerId, "shinies", 3, {}}, ada.ticket);
  ASSERT_THAT(aroundTop, Succeeds());
  EXPECT_THAT(Names(aroundTop.value()), ElementsAre("0:Beaxx=9", "1:Cyxx=7", "2:Adaxx=5"));

  ASSERT_THAT(Call(AddFriendRequest{players[3].playerId, "", ""}, ada.ticket), Succeeds());
  ASSERT_THAT(Call(AddFriendRequest{players[1].playerId, "", ""}, ada.ticket), Succeeds());
  // The caller is ranked among the friends, and positions are counted within that group: Ada is 1
  // here but 2 on the full board.
  const auto friends = Call(GetFriendLeaderboardRequest{"shinies", 0, 10, {}, {}, {}}, ada.ticket);
  ASSERT_THAT(friends, Succeeds());
  EXPECT_THAT(Names(friends.value()), ElementsAre("0:Beaxx=9", "1:Adaxx=5", "2:Deexx=1"));
}

TEST_P(ServiceConformance, ANewStatisticVersionStartsAnEmptyLeaderboard) {
  const SignedIn player = NewPlayer("phone");
  ASSERT_THAT(Call(UpdatePlayerStatisticsRequest{{{"shinies", 4, 0}}}, player.ticket), Succeeds());
  TitleContent content;
  content.titleId = kTitle;
  content.statisticVersions = {{"shinies", 1}};
  endpoint().LoadContent(content);
  // Without a version the request reads the current board, now version 1, which has no rows
  // because the score was written to version 0.
  const auto current = Call(GetLeaderboardRequest{"shinies", 0, 10, {}}, player.ticket);
  ASSERT_THAT(current, Succeeds());
  EXPECT_EQ(current.value().version, 1u);
  EXPECT_THAT(current.value().leaderboard, IsEmpty());
  // Naming version 0 still reaches the old row, so moving on does not delete earlier scores.
  const auto old = Call(GetLeaderboardRequest{"shinies", 0, 10, 0u}, player.ticket);
  ASSERT_THAT(old, Succeeds());
  EXPECT_EQ(old.value().leaderboard.size(), 1u);
}

TEST_P(ServiceConformance, LeaderboardRequestsOutsideTheBoundsAreRefused) {
  const SignedIn player = NewPlayer("phone");
  // The row count is tried just past both ends, 0 and 101; a negative start and an empty statistic
  // name are refused the same way.
  EXPECT_THAT(Call(GetLeaderboardRequest{"shinies", 0, 0, {}}, player.ticket),
              FailsWith(ErrorCode::InvalidRequest));
  EXPECT_THAT(Call(GetLeaderboardRequest{"shinies", 0, 101, {}}, player.ticket),
              FailsWith(ErrorCode::InvalidRequest));
  EXPECT_THAT(Call(GetLeaderboardRequest{"shinies", -1, 10, {}}, player.ticket),
              FailsWith(ErrorCode::InvalidRequest));
  EXPECT_THAT(Call(GetLeaderboardRequest{"", 0, 10, {}}, player.ticket),
              FailsWith(ErrorCode::InvalidRequest));
  // The bounds are fine here, so the unknown player decides the error.
  EXPECT_THAT(
      Call(GetLeaderboardAroundPlayerRequest{"NOSUCHPLAYER", "shinies", 5, {}}, player.ticket),
      FailsWith(ErrorCode::AccountNotFound));
}

}  // namespace
}  // namespace service::test
