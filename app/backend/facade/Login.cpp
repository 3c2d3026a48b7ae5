/*
 * Signs the player in by device, custom identifier, email or username. Each form fills its own
 * request and hands it to SignIn, which sends it and routes the answer through OnSuccess or
 * OnFailure before the caller's callback. The title and the anonymous identifier come from the
 * binding in force at the call, while the player's identifier goes to the binding in force when
 * the answer arrives. Linking a device shares the failure path but brings no new player.
 */
#include "backend/facade/Login.h"

#include <utility>

#include "backend/facade/FacadeCall.h"
#include "codec/Timestamps.h"
#include "engine/Engine.h"

namespace glint {

namespace {

// Empty when no engine is running, so the request can still be built.
std::string DeviceIdentifier() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine != nullptr ? engine->platform().device().uniqueIdentifier : std::string();
}

// Returns a copy, so the fallback made here can be returned as well. With no binding the defaults
// only complete the request, which facade::SendRequest then ends as unreachable.
BackendIdentity Identity() {
  const FacadeBinding* binding = FacadeBinding::Current();
  return binding != nullptr ? binding->identity() : BackendIdentity{};
}

// Everything the result says but its ticket, which is a secret.
std::string SignInText(const service::SignInResult& result) {
  return "player " + result.playerId + ", new account: " + (result.newlyCreated ? "yes" : "no") +
         ", last sign-in: " +
         (result.lastLoginTime ? service::TimestampText(*result.lastLoginTime) : "none");
}

}  // namespace

template <typename R>
void HalvethServer::Login::SignIn(const R& request, Callback resultCallback,
                                  Callback errorCallback) {
  facade::SendRequest(
      request,
      [resultCallback = std::move(resultCallback)](service::SignInResult result) {
        // Comes before the callback, so a callback that reads playerId() sees the new player.
        OnSuccess(result);
        facade::Notify(resultCallback);
      },
      [errorCallback = std::move(errorCallback)](const service::ServiceError& error) {
        OnFailure(error);
        facade::Notify(errorCallback);
      });
}

// The form without a flag passes true for createAccount.
void HalvethServer::Login::Android(Callback resultCallback, Callback errorCallback) {
  SignInWithDevice(true, std::move(resultCallback), std::move(errorCallback));
}

void HalvethServer::Login::SignInWithDevice(bool createAccount, Callback resultCallback,
                                            Callback errorCallback) {
  SignIn(service::LoginWithDeviceIdRequest{.titleId = Identity().titleId,
                                           .deviceId = DeviceIdentifier(),
                                           .createAccount = createAccount},
         std::move(resultCallback), std::move(errorCallback));
}

void HalvethServer::Login::Anonymous(Callback resultCallback, Callback errorCallback) {
  const BackendIdentity identity = Identity();
  SignIn(service::LoginWithCustomIdRequest{.titleId = identity.titleId,
                                           .customId = identity.anonymousCustomId,
                                           .createAccount = true},
         std::move(resultCallback), std::move(errorCallback));
}

void HalvethServer::Login::Email(const std::string& email, const std::string& password,
                                 Callback resultCallback, Callback errorCallback) {
  SignIn(
      service::LoginWithEmailRequest{
          .titleId = Identity().titleId, .email = email, .password = password},
      std::move(resultCallback), std::move(errorCallback));
}

void HalvethServer::Login::Account(const std::string& username, const std::string& password,
                                   Callback resultCallback, Callback errorCallback) {
  SignIn(
      service::LoginWithUsernameRequest{
          .titleId = Identity().titleId, .username = username, .password = password},
      std::move(resultCallback), std::move(errorCallback));
}

void HalvethServer::Login::LinkAndroidAccount(Callback resultCallback, Callback errorCallback) {
  // Does not go through SignIn, because service::Done carries no player to store. Success writes
  // no line here.
  facade::SendRequest(
      service::LinkDeviceIdRequest{.deviceId = DeviceIdentifier()},
      [resultCallback = std::move(resultCallback)](service::Done) {
        facade::Notify(resultCallback);
      },
      [errorCallback = std::move(errorCallback)](const service::ServiceError& error) {
        OnFailure(error);
        facade::Notify(errorCallback);
      });
}

bool HalvethServer::Login::isLogged() {
  const FacadeBinding* binding = FacadeBinding::Current();
  // The null test must come first: with no binding the answer is false and no client is asked.
  return binding != nullptr && binding->client().signedIn();
}

const std::string& HalvethServer::Login::playerId() {
  // Static, so the returned reference stays valid after the return when nothing is bound.
  static const std::string none;
  const FacadeBinding* binding = FacadeBinding::Current();
  // Refers to the binding's own string, which a later sign-in changes and which ends with the
  // binding. Copy it to keep it.
  return binding != nullptr ? binding->playerId() : none;
}

void HalvethServer::Login::OnSuccess(const service::SignInResult& result) {
  engine::LogInfo("Login: " + SignInText(result));
  // The binding may have ended while the request was under way; the result is then logged and no
  // player is stored.
  if (FacadeBinding* binding = FacadeBinding::Current()) binding->SetPlayerId(result.playerId);
}

// Leaves the stored player alone, so after a failed attempt playerId() still gives the one from
// the last success.
void HalvethServer::Login::OnFailure(const service::ServiceError& error) {
  facade::WriteFailure({engine::LogLevel::Error, "Login Error: "}, error);
}

}  // namespace glint
