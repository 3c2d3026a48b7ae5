/*
 * Describes the requests and results of the statistic and leaderboard operations as plain data.
 * The codec walks each kFields tuple to write and read JSON, so a member left out of its tuple
 * would neither be sent nor received. A request also names its operation, which the codec matches
 * against the request path, and its Result, the type that DecodeAnswer reads from the "data"
 * member. A member absent from the JSON keeps the default given here, so those defaults are part
 * of the wire behaviour.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "api/Field.h"
#include "api/OperationTraits.h"
#include "api/Outcome.h"

namespace service {

// Used in both directions: returned in StatisticsResult and sent in UpdatePlayerStatisticsRequest.
// An update that omits value or version is read as 0 for that member, just as if 0 had been sent.
struct Statistic {
  std::string name;
  std::int32_t value = 0;
  std::uint32_t version = 0;
  // The tuple's order is also the order of members in the written JSON, because Json keeps
  // insertion order.
  static constexpr auto kFields =
      std::tuple{Field{"name", &Statistic::name}, Field{"value", &Statistic::value},
                 Field{"version", &Statistic::version}};
};

// The list is wrapped in a struct so that "data" is an object and more members can be added beside
// it.
struct StatisticsResult {
  std::vector<Statistic> statistics;
  static constexpr auto kFields = std::tuple{Field{"statistics", &StatisticsResult::statistics}};
};

// With no names, every statistic of the caller.
struct GetPlayerStatisticsRequest {
  static constexpr std::string_view kOperation = "GetPlayerStatistics";
  static constexpr Access kAccess = Access::Read;
  static constexpr Caller kCaller = Caller::SignedIn;
  using Result = StatisticsResult;
  // A plain list, so an absent member and an empty list look the same after decoding. The key
  // lists of the title data requests are optional and do keep that difference.
  std::vector<std::string> statisticNames;
  static constexpr auto kFields =
      std::tuple{Field{"statisticNames", &GetPlayerStatisticsRequest::statisticNames}};
};

// Each value replaces the caller's value of that statistic in the given version, which must be
// the statistic's current one.
struct UpdatePlayerStatisticsRequest {
  static constexpr std::string_view kOperation = "UpdatePlayerStatistics";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::SignedIn;
  using Result = Done;
  // Each entry carries its own version, so one request can update statistics that are at different
  // versions.
  std::vector<Statistic> statistics;
  static constexpr auto kFields =
      std::tuple{Field{"statistics", &UpdatePlayerStatisticsRequest::statistics}};
};

// One row of a leaderboard. The position travels with the row, because a page that starts at 20
// has its first element at index 0 of the list but position 20 on the board.
struct LeaderboardEntry {
  std::int32_t position = 0;
  std::string playerId;
  std::string displayName;
  std::int32_t statValue = 0;
  static constexpr auto kFields = std::tuple{Field{"position", &LeaderboardEntry::position},
                                             Field{"playerId", &LeaderboardEntry::playerId},
                                             Field{"displayName", &LeaderboardEntry::displayName},
                                             Field{"statValue", &LeaderboardEntry::statValue}};
};

// Shared by the three leaderboard requests below. Since their result type is the same, an
// AnyResult has to be told apart by its index and not by its type.
struct LeaderboardResult {
  std::vector<LeaderboardEntry> leaderboard;
  // Tells the caller which version was read, which matters when the request left its version out.
  std::uint32_t version = 0;
  static constexpr auto kFields = std::tuple{Field{"leaderboard", &LeaderboardResult::leaderboard},
                                             Field{"version", &LeaderboardResult::version}};
};

// Positions count from 0, highest value first; without a version, the current one.
struct GetLeaderboardRequest {
  static constexpr std::string_view kOperation = "GetLeaderboard";
  static constexpr Access kAccess = Access::Read;
  static constexpr Caller kCaller = Caller::SignedIn;
  using Result = LeaderboardResult;
  std::string statisticName;
  std::int32_t startPosition = 0;
  std::int32_t maxResultsCount = 0;
  // Optional because 0 is a version of its own: an empty value asks for the current version, while
  // 0 asks for version 0. Both an absent member and a JSON null decode to empty.
  std::optional<std::uint32_t> version;
  static constexpr auto kFields =
      std::tuple{Field{"statisticName", &GetLeaderboardRequest::statisticName},
                 Field{"startPosition", &GetLeaderboardRequest::startPosition},
                 Field{"maxResultsCount", &GetLeaderboardRequest::maxResultsCount},
                 Field{"version", &GetLeaderboardRequest::version}};
};

// The entries centred on one player (the caller when no player is named).
struct GetLeaderboardAroundPlayerRequest {
  static constexpr std::string_view kOperation = "GetLeaderboardAroundPlayer";
  static constexpr Access kAccess = Access::Read;
  static constexpr Caller kCaller = Caller::SignedIn;
  using Result = LeaderboardResult;
  // Not optional: an absent playerId decodes to an empty string, and that stands for the caller.
  std::string playerId;
  std::string statisticName;
  std::int32_t maxResultsCount = 0;
  std::optional<std::uint32_t> version;
  static constexpr auto kFields =
      std::tuple{Field{"playerId", &GetLeaderboardAroundPlayerRequest::playerId},
                 Field{"statisticName", &GetLeaderboardAroundPlayerRequest::statisticName},
                 Field{"maxResultsCount", &GetLeaderboardAroundPlayerRequest::maxResultsCount},
                 Field{"version", &GetLeaderboardAroundPlayerRequest::version}};
};

// The caller and their friends, ranked among themselves. No outside networks are known to the
// service, so their flags change nothing.
struct GetFriendLeaderboardRequest {
  static constexpr std::string_view kOperation = "GetFriendLeaderboard";
  static constexpr Access kAccess = Access::Read;
  static constexpr Caller kCaller = Caller::SignedIn;
  using Result = LeaderboardResult;
  std::string statisticName;
  std::int32_t startPosition = 0;
  std::int32_t maxResultsCount = 0;
  std::optional<std::uint32_t> version;
  // The two flags are kept in the tuple so that a client's values are still checked as booleans
  // and survive encoding; text in their place is refused as mistyped.
  std::optional<bool> includeFacebookFriends;
  std::optional<bool> includeSteamFriends;
  static constexpr auto kFields = std::tuple{
      Field{"statisticName", &GetFriendLeaderboardRequest::statisticName},
      Field{"startPosition", &GetFriendLeaderboardRequest::startPosition},
      Field{"maxResultsCount", &GetFriendLeaderboardRequest::maxResultsCount},
      Field{"version", &GetFriendLeaderboardRequest::version},
      Field{"includeFacebookFriends", &GetFriendLeaderboardRequest::includeFacebookFriends},
      Field{"includeSteamFriends", &GetFriendLeaderboardRequest::includeSteamFriends}};
};

}  // namespace service
