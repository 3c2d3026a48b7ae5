#pragma once

#include <functional>
#include <string>
#include <vector>

#include "api/AccountOperations.h"
#include "api/FriendOperations.h"
#include "backend/HalvethServer.h"

namespace glint {

class HalvethServer::User {
 public:
  User() = delete;
  class Client;
};

// The signed-in player's account and friends. Failures are logged bare; only the account
// information of the signed-in player has an error callback.
class HalvethServer::User::Client {
 public:
  using Callback = std::function<void()>;
  using FriendsCallback = std::function<void(const std::vector<service::FriendInfo>&)>;
  using ProfileCallback = std::function<void(const service::PlayerProfile&)>;
  using AccountInfoCallback = std::function<void(const service::AccountInfo&)>;

  Client() = delete;

  // Sent as it is: the service judges the name.
  static void UpdateDisplayName(const std::string& newUserName, Callback resultCallback,
                                Callback errorCallback = {});

  static void AddPassword(const std::string& newUsername, const std::string& password,
                          const std::string& email);
  static void AddOrUpdateEmail(const std::string& email);
  static void RemoveEmail();

  // The friend named by all three fields.
  static void AddFriend(const std::string& friendPlayerId, const std::string& email,
                        const std::string& username);
  static void AddFriendByPlayerId(const std::string& playerId);
  static void AddFriendByEmail(const std::string& email);
  static void AddFriendByUsername(const std::string& username);
  static void RemoveFriend(const std::string& friendPlayerId);
  static void GetFriends(bool includeSteamFriends, bool includeFacebookFriends,
                         FriendsCallback resultCallback);
  static void SetFriendTags(const std::string& friendPlayerId,
                            const std::vector<std::string>& newTags);

  // With the display name, last sign-in and locations, and nothing else.
  static void GetProfile(const std::string& playerId, ProfileCallback resultCallback);

  // The account named by all three fields, or by one alone.
  static void GetAccountInfo(const std::string& playerId, const std::string& email,
                             const std::string& username, AccountInfoCallback resultCallback);
  static void GetAccountInfoByPlayerId(const std::string& playerId,
                                       AccountInfoCallback resultCallback);
  static void GetAccountInfoByEmail(const std::string& email, AccountInfoCallback resultCallback);
  static void GetAccountInfoByUsername(const std::string& username,
                                       AccountInfoCallback resultCallback);
  // The signed-in player's own account.
  static void GetAccountInfo(AccountInfoCallback resultCallback, Callback errorCallback = {});

 private:
  static void SendAddFriend(service::AddFriendRequest request);
  static void SendGetAccountInfo(service::GetAccountInfoRequest request,
                                 AccountInfoCallback resultCallback, Callback errorCallback);
};

}  // namespace glint
