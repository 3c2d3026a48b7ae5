#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>

#include "api/AccountOperations.h"
#include "api/ServiceError.h"
#include "backend/HalvethServer.h"

namespace glint {

// Sign-in. The only state is the signed-in player's identifier, kept with the binding; whether
// a session is held is asked of the service client at every read.
class HalvethServer::Login {
 public:
  using Callback = std::function<void()>;

  Login() = delete;

  // With the device's unique identifier as the engine reports it. The flag forms take a bool
  // alone, so a callback that converts to bool is never taken for the flag.
  static void Android(Callback resultCallback, Callback errorCallback = {});
  template <std::same_as<bool> CreateAccount>
  static void Android(CreateAccount createAccount, Callback resultCallback,
                      Callback errorCallback = {}) {
    SignInWithDevice(createAccount, std::move(resultCallback), std::move(errorCallback));
  }
  // With the anonymous custom identifier of the binding's identity.
  static void Anonymous(Callback resultCallback, Callback errorCallback = {});
  static void Email(const std::string& email, const std::string& password, Callback resultCallback,
                    Callback errorCallback = {});
  static void Account(const std::string& username, const std::string& password,
                      Callback resultCallback, Callback errorCallback = {});

  // No such accounts on this platform: these send nothing, log nothing and never call back.
  static void iOS(Callback, Callback = {}) {}
  template <std::same_as<bool> CreateAccount>
  static void iOS(CreateAccount, Callback, Callback = {}) {}
  static void GameCenter(Callback, Callback = {}) {}
  template <std::same_as<bool> CreateAccount>
  static void GameCenter(CreateAccount, Callback, Callback = {}) {}
  static void GoogleAccount(Callback, Callback = {}) {}
  template <std::same_as<bool> CreateAccount>
  static void GoogleAccount(CreateAccount, Callback, Callback = {}) {}
  static void LinkGoogleAccount(Callback, Callback = {}) {}
  static void LinkGameCenterAccount(Callback, Callback = {}) {}
  static void LinkiOSAccount(Callback, Callback = {}) {}

  // Links the device's unique identifier to the signed-in account.
  static void LinkAndroidAccount(Callback resultCallback, Callback errorCallback = {});

  static bool isLogged();
  // Empty until the first successful sign-in of the run.
  static const std::string& playerId();

  // Shared by every sign-in: logs the result (never its ticket) and takes its player.
  static void OnSuccess(const service::SignInResult& result);
  // Shared by every sign-in and the device link.
  static void OnFailure(const service::ServiceError& error);

 private:
  static void SignInWithDevice(bool createAccount, Callback resultCallback, Callback errorCallback);
  template <typename R>
  static void SignIn(const R& request, Callback resultCallback, Callback errorCallback);
};

}  // namespace glint
