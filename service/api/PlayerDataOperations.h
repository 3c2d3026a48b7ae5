#pragma once

#include <cstdint>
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

// The version of a player's data at one level: the service gives every write the next one, so
// a copy held elsewhere can tell whether the data moved on since it was read; 0 before any write.
using DataVersion = std::int64_t;

struct UserDataResult {
  std::map<std::string, UserDataEntry> data;
  DataVersion dataVersion = 0;
  static constexpr auto kFields = std::tuple{Field{"data", &UserDataResult::data},
                                             Field{"dataVersion", &UserDataResult::dataVersion}};
};

struct UpdatePlayerDataResult {
  // The version this write gave the data.
  DataVersion dataVersion = 0;
  static constexpr auto kFields =
      std::tuple{Field{"dataVersion", &UpdatePlayerDataResult::dataVersion}};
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
  using Result = UpdatePlayerDataResult;
  std::map<std::string, std::string> data;
  std::vector<std::string> keysToRemove;
  // The permission of the entries written; kept entries keep theirs when absent.
  std::optional<Permission> permission;
  // The version the writer last read; when the data is at another one now, the write is refused
  // as a conflict, so that no copy overwrites changes it has not seen. Absent, it always lands.
  std::optional<DataVersion> basedOnVersion = std::nullopt;
  static constexpr auto kFields =
      std::tuple{Field{"data", &UpdatePlayerDataRequest::data},
                 Field{"keysToRemove", &UpdatePlayerDataRequest::keysToRemove},
                 Field{"permission", &UpdatePlayerDataRequest::permission},
                 Field{"basedOnVersion", &UpdatePlayerDataRequest::basedOnVersion}};
};
using UpdateUserDataRequest = UpdatePlayerDataRequest<DataLevel::Title>;
using UpdateUserPublisherDataRequest = UpdatePlayerDataRequest<DataLevel::Publisher>;

}  // namespace service
