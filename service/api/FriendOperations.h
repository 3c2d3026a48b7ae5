/*
 * Describes the friend list and player profile operations as request and result structs that the
 * codec walks through kFields. A friend can be added by player id, e-mail or user name, but is
 * removed and tagged by friendPlayerId, which FriendInfo supplies. Profiles work by selection:
 * flags in the request decide which optional parts of PlayerProfile are filled. All the operations
 * need a signed-in caller, and the two that fetch data are marked as reads.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "api/Field.h"
#include "api/OperationTraits.h"
#include "api/Outcome.h"

namespace service {

// The friend named by the fields that are set; when several are, they must name one account.
struct AddFriendRequest {
  static constexpr std::string_view kOperation = "AddFriend";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::SignedIn;
  struct Result {
    bool created = false;
    static constexpr auto kFields = std::tuple{Field{"created", &Result::created}};
  };
  // Plain strings, so a field that was not given is empty. An id of one account sent with the
  // e-mail of another breaks the rule above, as the two do not name one account.
  std::string friendPlayerId;
  std::string friendEmail;
  std::string friendUsername;
  static constexpr auto kFields =
      std::tuple{Field{"friendPlayerId", &AddFriendRequest::friendPlayerId},
                 Field{"friendEmail", &AddFriendRequest::friendEmail},
                 Field{"friendUsername", &AddFriendRequest::friendUsername}};
};

// Takes the player id alone, unlike AddFriendRequest, so a caller that knows just an e-mail or
// user name first looks the id up in the friends list.
struct RemoveFriendRequest {
  static constexpr std::string_view kOperation = "RemoveFriend";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::SignedIn;
  using Result = Done;
  std::string friendPlayerId;
  static constexpr auto kFields =
      std::tuple{Field{"friendPlayerId", &RemoveFriendRequest::friendPlayerId}};
};

struct FriendInfo {
  std::string friendPlayerId;
  std::string displayName;
  std::string username;
  // The labels given through SetFriendTagsRequest. An empty list means the friend has none.
  std::vector<std::string> tags;
  static constexpr auto kFields =
      std::tuple{Field{"friendPlayerId", &FriendInfo::friendPlayerId},
                 Field{"displayName", &FriendInfo::displayName},
                 Field{"username", &FriendInfo::username}, Field{"tags", &FriendInfo::tags}};
};

struct GetFriendsListRequest {
  static constexpr std::string_view kOperation = "GetFriendsList";
  static constexpr Access kAccess = Access::Read;
  static constexpr Caller kCaller = Caller::SignedIn;
  struct Result {
    std::vector<FriendInfo> friends;
    static constexpr auto kFields = std::tuple{Field{"friends", &Result::friends}};
  };
  // Both flags start as false, so friends from these two networks have to be asked for.
  bool includeSteamFriends = false;
  bool includeFacebookFriends = false;
  static constexpr auto kFields =
      std::tuple{Field{"includeSteamFriends", &GetFriendsListRequest::includeSteamFriends},
                 Field{"includeFacebookFriends", &GetFriendsListRequest::includeFacebookFriends}};
};

struct SetFriendTagsRequest {
  static constexpr std::string_view kOperation = "SetFriendTags";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::SignedIn;
  using Result = Done;
  std::string friendPlayerId;
  // Carries a list with no marker for adding or removing a single tag. Being a plain vector, it
  // cannot tell a list left out from an empty one.
  std::vector<std::string> tags;
  static constexpr auto kFields =
      std::tuple{Field{"friendPlayerId", &SetFriendTagsRequest::friendPlayerId},
                 Field{"tags", &SetFriendTagsRequest::tags}};
};

struct PlayerLocation {
  std::string city;
  std::string continentCode;
  std::string countryCode;
  static constexpr auto kFields = std::tuple{Field{"city", &PlayerLocation::city},
                                             Field{"continentCode", &PlayerLocation::continentCode},
                                             Field{"countryCode", &PlayerLocation::countryCode}};
};

// Only the parts that were asked for are filled.
struct PlayerProfile {
  std::string playerId;
  // Optional so that a part not asked for differs from one that is empty. For locations, absent
  // means not requested, while a present but empty list means that none are known.
  std::optional<std::string> displayName;
  std::optional<Timestamp> lastLogin;
  std::optional<std::vector<PlayerLocation>> locations;
  static constexpr auto kFields = std::tuple{Field{"playerId", &PlayerProfile::playerId},
                                             Field{"displayName", &PlayerProfile::displayName},
                                             Field{"lastLogin", &PlayerProfile::lastLogin},
                                             Field{"locations", &PlayerProfile::locations}};
};

struct GetPlayerProfileRequest {
  static constexpr std::string_view kOperation = "GetPlayerProfile";
  static constexpr Access kAccess = Access::Read;
  static constexpr Caller kCaller = Caller::SignedIn;
  struct Result {
    // The profile sits one level down, under its own name, instead of being spread over the
    // answer's fields.
    PlayerProfile profile;
    static constexpr auto kFields = std::tuple{Field{"profile", &Result::profile}};
  };
  std::string playerId;
  // Each flag governs one optional of PlayerProfile: this one displayName, the next lastLogin and
  // the last locations. With all three false, just playerId is filled. A new optional part needs a
  // flag here and an entry in both kFields lists.
  bool showDisplayName = false;
  bool showLastLogin = false;
  bool showLocations = false;
  static constexpr auto kFields =
      std::tuple{Field{"playerId", &GetPlayerProfileRequest::playerId},
                 Field{"showDisplayName", &GetPlayerProfileRequest::showDisplayName},
                 Field{"showLastLogin", &GetPlayerProfileRequest::showLastLogin},
                 Field{"showLocations", &GetPlayerProfileRequest::showLocations}};
};

}  // namespace service
