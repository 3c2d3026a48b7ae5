/*
 * Keeps each player's friend list and answers profile requests. A friendship is one row from the
 * caller to the friend, so adding or removing it leaves the other player's list alone. Tags are
 * held in that row as JSON text, written by the tag handler and decoded again when the list is
 * read. Changes are judged by the number of rows a statement touched, which saves a separate
 * lookup.
 */
#include <nlohmann/json.hpp>

#include "core/Handlers.h"
#include "core/PlayerDirectory.h"
#include "core/Validation.h"

namespace service {
namespace {

// Parsing with exceptions off turns malformed text into a discarded value, which is not an array
// and so gives no tags. Elements that are not strings are skipped: ["a",1,"b"] yields a and b. One
// bad row thus cannot fail the whole list.
std::vector<std::string> TagsFrom(const std::string& text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_array()) return {};
  std::vector<std::string> tags;
  for (const auto& tag : json) {
    if (tag.is_string()) tags.push_back(tag.get<std::string>());
  }
  return tags;
}

Refusal RequireFriendId(RequestContext& ctx, const std::string& friendId) {
  return RequireText("friendPlayerId", friendId, ctx.settings.limits.idBytes);
}

// Shared by removal and tagging, which both learn from a row count of zero that there is no such
// friend.
ServiceError NotAFriend() {
  return Fail(ErrorCode::NotFound, "That player is not on the friend list");
}

}  // namespace

Outcome<AddFriendRequest::Result> Handle(RequestContext& ctx, const AddFriendRequest& request) {
  if (request.friendPlayerId.empty() && request.friendEmail.empty() &&
      request.friendUsername.empty()) {
    return Fail(ErrorCode::InvalidRequest, "Name the friend by player id, e-mail or user name");
  }
  const auto friendId =
      FindPlayer(ctx, request.friendPlayerId, request.friendEmail, request.friendUsername);
  if (!friendId) return friendId.error();
  // Compared after the lookup, so callers who name themselves by e-mail or user name are caught as
  // well as by id.
  if (friendId.value() == ctx.playerId) {
    return Fail(ErrorCode::InvalidRequest, "A player cannot be their own friend");
  }
  // Adding an existing friend succeeds but inserts nothing: the count is 0, the result is false
  // and the tags already set survive. New rows start with an empty JSON array, the form TagsFrom
  // expects.
  const auto added = ctx.tx.Execute(
      "INSERT INTO friends (title_id, player_id, friend_id, tags) VALUES (?, ?, ?, '[]') "
      "ON CONFLICT (title_id, player_id, friend_id) DO NOTHING",
      {ctx.titleId, ctx.playerId, friendId.value()});
  return AddFriendRequest::Result{added == 1};
}

Outcome<Done> Handle(RequestContext& ctx, const RemoveFriendRequest& request) {
  if (auto refusal = RequireFriendId(ctx, request.friendPlayerId)) return *refusal;
  const auto removed =
      ctx.tx.Execute("DELETE FROM friends WHERE title_id = ? AND player_id = ? AND friend_id = ?",
                     {ctx.titleId, ctx.playerId, request.friendPlayerId});
  if (removed == 0) return NotAFriend();
  return Done{};
}

Outcome<GetFriendsListRequest::Result> Handle(RequestContext& ctx, const GetFriendsListRequest&) {
  GetFriendsListRequest::Result result;
  // The inner join leaves out a friend whose players row is gone; the LEFT JOIN keeps one who has
  // no user name.
  for (const SqlRow& row : ctx.tx.Query(
           "SELECT f.friend_id, p.display_name, w.username, f.tags FROM friends f "
           "JOIN players p ON p.title_id = f.title_id AND p.player_id = f.friend_id "
           "LEFT JOIN passwords w ON w.title_id = f.title_id AND w.player_id = f.friend_id "
           "WHERE f.title_id = ? AND f.player_id = ? ORDER BY f.friend_id",
           {ctx.titleId, ctx.playerId})) {
    result.friends.push_back(
        FriendInfo{row.Text(0), row.Text(1), row.Text(2), TagsFrom(row.Text(3))});
  }
  return result;
}

Outcome<Done> Handle(RequestContext& ctx, const SetFriendTagsRequest& request) {
  const FieldLimits& limits = ctx.settings.limits;
  if (auto refusal = RequireFriendId(ctx, request.friendPlayerId)) return *refusal;
  if (auto refusal = RequireTexts("tags", request.tags, limits.keyBytes, limits)) return *refusal;
  // The list is replaced as a whole, not merged: with x stored, sending a and b leaves ["a","b"].
  const auto changed = ctx.tx.Execute(
      "UPDATE friends SET tags = ? WHERE title_id = ? AND player_id = ? AND friend_id = ?",
      {nlohmann::json(request.tags).dump(), ctx.titleId, ctx.playerId, request.friendPlayerId});
  if (changed == 0) return NotAFriend();
  return Done{};
}

Outcome<GetPlayerProfileRequest::Result> Handle(RequestContext& ctx,
                                                const GetPlayerProfileRequest& request) {
  if (auto refusal = RequireText("playerId", request.playerId, ctx.settings.limits.idBytes)) {
    return *refusal;
  }
  // Looks up any player of the title; no friendship with the caller is needed.
  const auto rows = ctx.tx.Query(
      "SELECT display_name, last_login_at FROM players WHERE title_id = ? AND player_id = ?",
      {ctx.titleId, request.playerId});
  if (rows.empty()) return AccountNotFound();
  PlayerProfile profile;
  profile.playerId = request.playerId;
  // Parts not asked for stay unset, which differs from being asked for and empty.
  if (request.showDisplayName) profile.displayName = rows.front().Text(0);
  if (request.showLastLogin) {
    // A NULL login time leaves the field unset even though it was asked for.
    if (auto last = rows.front().OptionalInt(1)) profile.lastLogin = FromMs(*last);
  }
  if (request.showLocations) {
    // FIXME: nothing fills player_locations yet; it needs a source of request locations.
    profile.locations.emplace();
    // The list was created just before this loop, so a player without rows gets an empty list, not
    // an absent one.
    for (const SqlRow& row :
         ctx.tx.Query("SELECT city, continent_code, country_code FROM player_locations "
                      "WHERE title_id = ? AND player_id = ? ORDER BY position",
                      {ctx.titleId, request.playerId})) {
      profile.locations->push_back(PlayerLocation{row.Text(0), row.Text(1), row.Text(2)});
    }
  }
  return GetPlayerProfileRequest::Result{std::move(profile)};
}

}  // namespace service
