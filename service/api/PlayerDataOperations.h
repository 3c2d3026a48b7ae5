#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "api/Field.h"
#include "api/OperationTraits.h"
#include "api/Outcome.h"

namespace service {

enum class Permission { Private, Public };

struct UserDataEntry {
  std::string value;
  Timestamp lastUpdated{};
  Permission permission = Permission::Private;
  static constexpr auto kFields = std::tuple{Field{"value", &UserDataEntry::value},
                                             Field{"lastUpdated", &UserDataEntry::lastUpdated},
                                             Field{"permission", &UserDataEntry::permission}};
};

struct UserDataResult {
  std::map<std::string, UserDataEntry> data;
  static constexpr auto kFields = std::tuple{Field{"data", &UserDataResult::data}};
};

// Player data is kept at two levels: the title's own and the publisher's (shared by its titles).
enum class DataLevel { Title, Publisher };

// Another player's data is read only where public; with no keys, every key that may be read.
template <DataLevel Level>
struct GetPlayerDataRequest {
  static constexpr std::string_view kOperation =
      Level == DataLevel::Title ? "GetUserData" : "GetUserPublisherData";
  static constexpr Access kAccess = Access::Read;
  static constexpr Caller kCaller = Caller::SignedIn;
  using Result = UserDataResult;
  // Empty for the caller.
  std::string playerId;
  std::optional<std::vector<std::string>> keys;
  static constexpr auto kFields = std::tuple{Field{"playerId", &GetPlayerDataRequest::playerId},
                                             Field{"keys", &GetPlayerDataRequest::keys}};
};
using GetUserDataRequest = GetPlayerDataRequest<DataLevel::Title>;
using GetUserPublisherDataRequest = GetPlayerDataRequest<DataLevel::Publisher>;

// Writes and removals of one request land together or not at all.
template <DataLevel Level>
struct UpdatePlayerDataRequest {
  static constexpr std::string_view kOperation =
      Level == DataLevel::Title ? "UpdateUserData" : "UpdateUserPublisherData";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::SignedIn;
  using Result = Done;
  std::map<std::string, std::string> data;
  std::vector<std::string> keysToRemove;
  // The permission of the entries written; kept entries keep theirs when absent.
  std::optional<Permission> permission;
  static constexpr auto kFields =
      std::tuple{Field{"data", &UpdatePlayerDataRequest::data},
                 Field{"keysToRemove", &UpdatePlayerDataRequest::keysToRemove},
                 Field{"permission", &UpdatePlayerDataRequest::permission}};
};
using UpdateUserDataRequest = UpdatePlayerDataRequest<DataLevel::Title>;
using UpdateUserPublisherDataRequest = UpdatePlayerDataRequest<DataLevel::Publisher>;

}  // namespace service
