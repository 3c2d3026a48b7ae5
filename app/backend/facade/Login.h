#pragma once

#include <functional>
#include <string>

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

  // With the device's unique identifier as the engine reports it.
  static void Android(Callback resultCallback, Callback errorCallback = {});
  static void Android(bool createAccount, Callback resultCallback, Callback errorCallback = {});
  // With the anonymous custom identifier of the binding's identity.
  static void Anonymous(Callback resultCallback, Callback errorCallback = {});
  static void Email(const std::string& email, const std::string& password, Callback resultCallback,
                    Callback errorCallback = {});
  static void Account(const std::string& username, const std::string& password,
                      Callback resultCallback, Callback errorCallback = {});

  // No such accounts on this platform: these send nothing, log nothing and never call back.
  static void iOS(Callback resultCallback, Callback errorCallback = {});
  static void iOS(bool createAccount, Callback resultCallback, Callback errorCallback = {});
  static void GameCenter(Callback resultCallback, Callback errorCallback = {});
  static void GameCenter(bool createAccount, Callback resultCallback, Callback errorCallback = {});
  static void GoogleAccount(Callback resultCallback, Callback errorCallback = {});
  static void GoogleAccount(bool createAccount, Callback resultCallback,
                            Callback errorCallback = {});
  static void LinkGoogleAccount(Callback resultCallback, Callback errorCallback = {});
  static void LinkGameCenterAccount(Callback resultCallback, Callback errorCallback = {});
  static void LinkiOSAccount(Callback resultCallback, Callback errorCallback = {});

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
  template <typename R>
  static void SignIn(const R& request, Callback resultCallback, Callback errorCallback);
};

}  // namespace glint
