#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "api/PlayerDataOperations.h"

namespace glint {

// The backend calls behind the cloud copy. The app supplies them over the backend facade,
// which sits above the store; left empty, the device counts as signed out.
struct CloudAccess {
  using Callback = std::function<void()>;
  using UserDataMap = std::map<std::string, service::UserDataEntry>;
  using TitleDataMap = std::map<std::string, std::string>;
  using WriteOutcome = service::Outcome<service::UpdatePlayerDataResult>;
  using SetUserData =
      std::function<void(std::map<std::string, std::string>, std::optional<service::DataVersion>,
                         std::function<void(const WriteOutcome&)>)>;

  // True while the device holds a signed-in session.
  std::function<bool()> isLogged;
  // Every entry of the player's data with its version; exactly one of the callbacks runs, once.
  std::function<void(std::function<void(const service::UserDataResult&)>, Callback)> getUserData;
  // The app-wide data; the error callback also when there is none.
  std::function<void(std::function<void(const TitleDataMap&)>, Callback)> getTitlesData;
  // Writes exactly these entries when the data is still at the version given (always, without
  // one); the outcome goes to the callback, once.
  SetUserData setUserData;
};

}  // namespace glint
