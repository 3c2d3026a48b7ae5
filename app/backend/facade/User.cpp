/*
 * Builds account, friend and profile requests from plain arguments and sends them through the
 * facade. On success a fixed line or a small handler writes the log, and the handler passes the
 * result on where the caller gave a callback. The ways of adding a friend meet in SendAddFriend
 * and the ways of asking for account information meet in SendGetAccountInfo, so those variants
 * differ only in the request fields they fill and in the callbacks they pass.
 */
#include "backend/facade/User.h"

#include <utility>

#include "backend/facade/FacadeCall.h"

namespace glint {

void HalvethServer::User::Client::UpdateDisplayName(const std::string& newUserName,
                                                    Callback resultCallback,
                                                    Callback errorCallback) {
  facade::Send(
      service::UpdateDisplayNameRequest{.displayName = newUserName},
      [resultCallback =
           std::move(resultCallback)](service::UpdateDisplayNameRequest::Result result) {
        // Logs the name from the reply, not newUserName, so the line shows what the service
        // answered with.
        engine::LogInfo("The player's display name is now: " + result.displayName);
        // The callback takes no argument, so a caller that needs the name from the reply does not
        // get it here.
        facade::Notify(resultCallback);
      },
      facade::kBareErrorLine, std::move(errorCallback));
}

void HalvethServer::User::Client::AddPassword(const std::string& newUsername,
                                              const std::string& password,
                                              const std::string& email) {
  facade::Send(
      service::AddUsernamePasswordRequest{
          .username = newUsername, .password = password, .email = email},
      [](service::AddUsernamePasswordRequest::Result result) {
        // Only the username from the reply goes into the line; the password and the email stay out
        // of the log.
        engine::LogInfo("The player's password added. User: " + result.username);
      },
      facade::kBareErrorLine);
}

void HalvethServer::User::Client::AddOrUpdateEmail(const std::string& email) {
  // The success carries nothing to pass on, so a fixed line is enough and no handler is needed.
  facade::SendLogged(service::AddOrUpdateContactEmailRequest{.email = email},
                     "The player's email updated.", facade::kBareErrorLine);
}

void HalvethServer::User::Client::RemoveEmail() {
  facade::SendLogged(service::RemoveContactEmailRequest{}, "Email removed.",
                     facade::kBareErrorLine);
}

void HalvethServer::User::Client::AddFriend(const std::string& friendPlayerId,
                                            const std::string& email, const std::string& username) {
  // Assigns all three fields, an empty argument included. The single-field variants below leave
  // the other two at the request's defaults.
  SendAddFriend(
      {.friendPlayerId = friendPlayerId, .friendEmail = email, .friendUsername = username});
}

void HalvethServer::User::Client::AddFriendByPlayerId(const std::string& playerId) {
  service::AddFriendRequest request;
  request.friendPlayerId = playerId;
  SendAddFriend(std::move(request));
}

void HalvethServer::User::Client::AddFriendByEmail(const std::string& email) {
  service::AddFriendRequest request;
  request.friendEmail = email;
  SendAddFriend(std::move(request));
}

void HalvethServer::User::Client::AddFriendByUsername(const std::string& username) {
  service::AddFriendRequest request;
  request.friendUsername = username;
  SendAddFriend(std::move(request));
}

// The four ways of adding a friend end here, so a change to the log line or to the failure
// handling reaches them all.
void HalvethServer::User::Client::SendAddFriend(service::AddFriendRequest request) {
  facade::Send(
      request,
      [](service::AddFriendRequest::Result result) {
        // A reply with `created` false still counts as a success: it is logged as "Friend added:
        // False" and does not take the error line.
        engine::LogInfo(std::string("Friend added: ") + (result.created ? "True" : "False"));
      },
      facade::kBareErrorLine);
}

void HalvethServer::User::Client::RemoveFriend(const std::string& friendPlayerId) {
  facade::SendLogged(service::RemoveFriendRequest{.friendPlayerId = friendPlayerId},
                     "Friend removed.", facade::kBareErrorLine);
}

void HalvethServer::User::Client::GetFriends(bool includeSteamFriends, bool includeFacebookFriends,
                                             FriendsCallback resultCallback) {
  facade::Send(
      service::GetFriendsListRequest{.includeSteamFriends = includeSteamFriends,
                                     .includeFacebookFriends = includeFacebookFriends},
      [resultCallback = std::move(resultCallback)](service::GetFriendsListRequest::Result result) {
        engine::LogInfo("Friends gotten");
        // The list belongs to this handler's result, so a callback that wants to keep it must copy
        // it.
        facade::Notify(resultCallback, result.friends);
      },
      facade::kBareErrorLine);
}

void HalvethServer::User::Client::SetFriendTags(const std::string& friendPlayerId,
                                                const std::vector<std::string>& newTags) {
  // The tags go out as the whole list given; nothing here merges them with tags the friend already
  // has.
  facade::SendLogged(
      service::SetFriendTagsRequest{.friendPlayerId = friendPlayerId, .tags = newTags},
      "Friend tagged", facade::kBareErrorLine);
}

void HalvethServer::User::Client::GetProfile(const std::string& playerId,
                                             ProfileCallback resultCallback) {
  facade::Send(
      service::GetPlayerProfileRequest{.playerId = playerId,
                                       .showDisplayName = true,
                                       .showLastLogin = true,
                                       .showLocations = true},
      [resultCallback =
           std::move(resultCallback)](service::GetPlayerProfileRequest::Result result) {
        // The display name can be absent from the profile. The line then ends after the colon, and
        // the callback still receives the profile with the name unset.
        engine::LogInfo("The player's DisplayName profile data is: " +
                        result.profile.displayName.value_or(""));
        facade::Notify(resultCallback, result.profile);
      },
      facade::kBareErrorLine);
}

void HalvethServer::User::Client::GetAccountInfo(const std::string& playerId,
                                                 const std::string& email,
                                                 const std::string& username,
                                                 AccountInfoCallback resultCallback) {
  // The empty last argument stands for the error callback, so callers of this variant are not told
  // of a failure.
  SendGetAccountInfo({.playerId = playerId, .email = email, .username = username},
                     std::move(resultCallback), {});
}

void HalvethServer::User::Client::GetAccountInfoByPlayerId(const std::string& playerId,
                                                           AccountInfoCallback resultCallback) {
  // Only the player ID is assigned; the email and username keep the request's defaults, so they do
  // not narrow the lookup.
  service::GetAccountInfoRequest request;
  request.playerId = playerId;
  SendGetAccountInfo(std::move(request), std::move(resultCallback), {});
}

void HalvethServer::User::Client::GetAccountInfoByEmail(const std::string& email,
                                                        AccountInfoCallback resultCallback) {
  service::GetAccountInfoRequest request;
  request.email = email;
  SendGetAccountInfo(std::move(request), std::move(resultCallback), {});
}

void HalvethServer::User::Client::GetAccountInfoByUsername(const std::string& username,
                                                           AccountInfoCallback resultCallback) {
  service::GetAccountInfoRequest request;
  request.username = username;
  SendGetAccountInfo(std::move(request), std::move(resultCallback), {});
}

void HalvethServer::User::Client::GetAccountInfo(AccountInfoCallback resultCallback,
                                                 Callback errorCallback) {
  // The request is left at its defaults and names nobody, which is what asks for the signed-in
  // player. An error callback is passed on from here alone.
  SendGetAccountInfo({}, std::move(resultCallback), std::move(errorCallback));
}

// The shared end of the account lookups. The success callback moves into the handler, while the
// error callback goes to the facade beside the log line, so only one of the two belongs to the
// success path.
void HalvethServer::User::Client::SendGetAccountInfo(service::GetAccountInfoRequest request,
                                                     AccountInfoCallback resultCallback,
                                                     Callback errorCallback) {
  facade::Send(
      request,
      [resultCallback = std::move(resultCallback)](service::AccountInfo info) {
        engine::LogInfo("Info retrived.");
        // `info` lives only as long as this handler's call, so a callback must copy what it wants
        // to keep.
        facade::Notify(resultCallback, info);
      },
      facade::kBareErrorLine, std::move(errorCallback));
}

}  // namespace glint
