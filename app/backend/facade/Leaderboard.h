/*
 * Declares the static calls that read a statistic's leaderboard in three views: from the top,
 * around a player and among friends. The overloads differ in how much of the request the caller
 * fills in. Each returns nothing: the entries arrive through the callback. They share the private
 * SendFor, whose body is in the source file.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "api/StatisticOperations.h"
#include "backend/HalvethServer.h"

namespace glint {

// Serves as a scope for Client and cannot be constructed.
class HalvethServer::Leaderboard {
 public:
  Leaderboard() = delete;
  class Client;
};

// Leaderboards of the statistic `name`. Counts and positions are always sent; without a
// version, the current one. Only the shortest forms of the first two have an error callback.
class HalvethServer::Leaderboard::Client {
 public:
  using Callback = std::function<void()>;
  using EntriesCallback = std::function<void(const std::vector<service::LeaderboardEntry>&)>;

  // The operations are static and keep no state, so there is nothing to construct.
  Client() = delete;

  // The top, from position 0.
  static void GetLeaderboard(const std::string& name, std::int32_t maxResults,
                             EntriesCallback resultCallback, Callback errorCallback = {});
  // Three integers of one type in a row: version, first position, count.
  static void GetLeaderboard(const std::string& name, std::int32_t version,
                             std::int32_t startPosition, std::int32_t maxResults,
                             EntriesCallback resultCallback);

  // Around the signed-in player, or around `playerId`.
  static void GetLeaderboardAroundPlayer(const std::string& name, std::int32_t maxResults,
                                         EntriesCallback resultCallback,
                                         Callback errorCallback = {});
  static void GetLeaderboardAroundPlayer(const std::string& playerId, const std::string& name,
                                         std::int32_t maxResults, EntriesCallback resultCallback);
  static void GetLeaderboardAroundPlayer(const std::string& playerId, const std::string& name,
                                         std::int32_t version, std::int32_t maxResults,
                                         EntriesCallback resultCallback);

  // The signed-in player's friends; the include-friends flags go only when given.
  static void GetFriendsLeaderboard(const std::string& name, std::int32_t maxResults,
                                    EntriesCallback resultCallback);
  static void GetFriendsLeaderboard(const std::string& name, std::int32_t version,
                                    std::int32_t startPosition, std::int32_t maxResults,
                                    EntriesCallback resultCallback);
  // Pass true or false, not 1 or 0: the arguments 10, 1, 0 select the form above and are read as
  // version 10, position 1 and count 0.
  static void GetFriendsLeaderboard(const std::string& name, std::int32_t maxResults,
                                    bool includeFacebookFriends, bool includeSteamFriends,
                                    EntriesCallback resultCallback);
  // The order is count, version, position, unlike the versioned form without flags.
  static void GetFriendsLeaderboard(const std::string& name, std::int32_t maxResults,
                                    std::int32_t version, std::int32_t startPosition,
                                    bool includeFacebookFriends, bool includeSteamFriends,
                                    EntriesCallback resultCallback);

 private:
  // The overloads in the source file are its callers, so the body need not be visible here.
  template <typename R>
  static void SendFor(const R& request, std::string successLine, EntriesCallback resultCallback,
                      Callback errorCallback = {});
};

}  // namespace glint
