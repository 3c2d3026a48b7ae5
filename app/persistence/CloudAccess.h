#pragma once

#include <functional>
#include <map>
#include <string>

#include "api/PlayerDataOperations.h"

namespace glint {

// The backend calls behind the cloud copy. The app supplies them over the backend facade,
// which sits above the store; left empty, the device counts as signed out.
struct CloudAccess {
  using Callback = std::function<void()>;
  using UserDataMap = std::map<std::string, service::UserDataEntry>;
  using TitleDataMap = std::map<std::string, std::string>;

  // True while the device holds a signed-in session.
  std::function<bool()> isLogged;
  // Every entry of the player's data; exactly one of the callbacks runs, once.
  std::function<void(std::function<void(const UserDataMap&)>, Callback)> getUserData;
  // The app-wide data; the error callback also when there is none.
  std::function<void(std::function<void(const TitleDataMap&)>, Callback)> getTitlesData;
  // Writes exactly these entries; the outcome is only logged.
  std::function<void(std::map<std::string, std::string>)> setUserData;
};

}  // namespace glint
