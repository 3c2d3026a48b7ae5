/*
 * Builds the leaderboard requests and sends them through SendFor, the one place that logs success
 * and hands over the entries. Each public overload only fills a request: the forms without a
 * version parameter ask for no particular version, and the others convert the signed number with
 * VersionOf. Callbacks are moved along into the handlers that run when the answer arrives. No
 * state is kept between calls.
 */
#include "backend/facade/Leaderboard.h"

#include <utility>

#include "backend/facade/FacadeCall.h"

namespace glint {

namespace {

// Kind "Leaderboard" and name "wins" give "Leaderboard(wins) gotten". Calls for different versions
// or counts of one statistic write the same line.
std::string Gotten(std::string_view kind, const std::string& name) {
  return std::string(kind) + "(" + name + ") gotten";
}

// Callers give versions as signed numbers; the service keeps them unsigned.
std::uint32_t VersionOf(std::int32_t version) { return static_cast<std::uint32_t>(version); }

}  // namespace

// R is one of the three leaderboard requests, and its Result must convert to
// service::LeaderboardResult for the handler to be accepted. The overloads below instantiate this
// body, which is visible in this source file only. An empty errorCallback is fine: facade::Send
// writes the error line either way.
template <typename R>
void HalvethServer::Leaderboard::Client::SendFor(const R& request, std::string successLine,
                                                 EntriesCallback resultCallback,
                                                 Callback errorCallback) {
  facade::Send(
      request,
      [successLine = std::move(successLine),
       resultCallback = std::move(resultCallback)](service::LeaderboardResult result) {
        engine::LogInfo(successLine);
        // The entries are passed by reference into `result`, which ends with this handler, so a
        // callback that needs them longer must copy them.
        facade::Notify(resultCallback, result.leaderboard);
      },
      facade::kErrorLine, std::move(errorCallback));
}

void HalvethServer::Leaderboard::Client::GetLeaderboard(const std::string& name,
                                                        std::int32_t maxResults,
                                                        EntriesCallback resultCallback,
                                                        Callback errorCallback) {
  // The start is fixed, so maxResults 10 asks for at most ten entries counted from position 0.
  SendFor(service::GetLeaderboardRequest{.statisticName = name,
                                         .startPosition = 0,
                                         .maxResultsCount = maxResults,
                                         .version = std::nullopt},
          Gotten("Leaderboard", name), std::move(resultCallback), std::move(errorCallback));
}

// Reads one version in pages: with maxResults 20, start positions 0 and then 20 ask for
// consecutive pages. No error callback is passed on, so SendFor's empty default applies and a
// failure shows only in the log.
void HalvethServer::Leaderboard::Client::GetLeaderboard(const std::string& name,
                                                        std::int32_t version,
                                                        std::int32_t startPosition,
                                                        std::int32_t maxResults,
                                                        EntriesCallback resultCallback) {
  SendFor(service::GetLeaderboardRequest{.statisticName = name,
                                         .startPosition = startPosition,
                                         .maxResultsCount = maxResults,
                                         .version = VersionOf(version)},
          Gotten("Leaderboard", name), std::move(resultCallback));
}

void HalvethServer::Leaderboard::Client::GetLeaderboardAroundPlayer(const std::string& name,
                                                                    std::int32_t maxResults,
                                                                    EntriesCallback resultCallback,
                                                                    Callback errorCallback) {
  SendFor(service::GetLeaderboardAroundPlayerRequest{.playerId = "",
                                                     .statisticName = name,
                                                     .maxResultsCount = maxResults,
                                                     .version = std::nullopt},
          Gotten("LeaderboardAroundPlayer", name), std::move(resultCallback),
          std::move(errorCallback));
}

// The second string selects this overload, which makes the first argument the player and not the
// statistic.
void HalvethServer::Leaderboard::Client::GetLeaderboardAroundPlayer(
    const std::string& playerId, const std::string& name, std::int32_t maxResults,
    EntriesCallback resultCallback) {
  SendFor(service::GetLeaderboardAroundPlayerRequest{.playerId = playerId,
                                                     .statisticName = name,
                                                     .maxResultsCount = maxResults,
                                                     .version = std::nullopt},
          Gotten("LeaderboardAroundPlayer", name), std::move(resultCallback));
}

// Takes the version before the count. There is no start position to give, because the player
// determines which part of the list is read.
void HalvethServer::Leaderboard::Client::GetLeaderboardAroundPlayer(
    const std::string& playerId, const std::string& name, std::int32_t version,
    std::int32_t maxResults, EntriesCallback resultCallback) {
  SendFor(service::GetLeaderboardAroundPlayerRequest{.playerId = playerId,
                                                     .statisticName = name,
                                                     .maxResultsCount = maxResults,
                                                     .version = VersionOf(version)},
          Gotten("LeaderboardAroundPlayer", name), std::move(resultCallback));
}

void HalvethServer::Leaderboard::Client::GetFriendsLeaderboard(const std::string& name,
                                                               std::int32_t maxResults,
                                                               EntriesCallback resultCallback) {
  // Fields not assigned here keep the defaults of the request type: the start position, the
  // version and both include flags.
  service::GetFriendLeaderboardRequest request;
  request.statisticName = name;
  request.maxResultsCount = maxResults;
  SendFor(request, Gotten("FriendLeaderboard", name), std::move(resultCallback));
}

void HalvethServer::Leaderboard::Client::GetFriendsLeaderboard(const std::string& name,
                                                               std::int32_t version,
                                                               std::int32_t startPosition,
                                                               std::int32_t maxResults,
                                                               EntriesCallback resultCallback) {
  // Only the include flags stay at their defaults here.
  service::GetFriendLeaderboardRequest request;
  request.statisticName = name;
  request.startPosition = startPosition;
  request.maxResultsCount = maxResults;
  request.version = VersionOf(version);
  SendFor(request, Gotten("FriendLeaderboard", name), std::move(resultCallback));
}

// Has as many parameters as the versioned overload above, so the types of the third and fourth
// arguments decide: two bools choose this one, two integers the other. One of each is ambiguous
// and does not compile.
void HalvethServer::Leaderboard::Client::GetFriendsLeaderboard(const std::string& name,
                                                               std::int32_t maxResults,
                                                               bool includeFacebookFriends,
                                                               bool includeSteamFriends,
                                                               EntriesCallback resultCallback) {
  service::GetFriendLeaderboardRequest request;
  request.statisticName = name;
  request.maxResultsCount = maxResults;
  // Both flags are assigned even when false, so the caller's false reaches the request in place of
  // the type's default.
  request.includeFacebookFriends = includeFacebookFriends;
  request.includeSteamFriends = includeSteamFriends;
  SendFor(request, Gotten("FriendLeaderboard", name), std::move(resultCallback));
}

// For count 10, version 3 and position 0 the numbers run 10, 3, 0 here, but 3, 0, 10 in the
// versioned overload without flags. All are std::int32_t, so the compiler does not notice a swap.
void HalvethServer::Leaderboard::Client::GetFriendsLeaderboard(
    const std::string& name, std::int32_t maxResults, std::int32_t version,
    std::int32_t startPosition, bool includeFacebookFriends, bool includeSteamFriends,
    EntriesCallback resultCallback) {
  // Designated initializers must follow the declaration order of the request's fields, so this
  // order differs from that of the parameters.
  const service::GetFriendLeaderboardRequest request{
      .statisticName = name,
      .startPosition = startPosition,
      .maxResultsCount = maxResults,
      .version = VersionOf(version),
      .includeFacebookFriends = includeFacebookFriends,
      .includeSteamFriends = includeSteamFriends};
  SendFor(request, Gotten("FriendLeaderboard", name), std::move(resultCallback));
}

}  // namespace glint
