#pragma once

#include <string>
#include <utility>

#include "service/ServiceClient.h"

namespace glint {

// Who the app is on the backend service.
struct BackendIdentity {
  // The app's title; every sign-in carries it.
  std::string titleId = "GLINT";
  // The custom identifier that Login::Anonymous signs in with.
  std::string anonymousCustomId = "glint-anonymous";
};

// Binds the static facade to one service client while it lives, and keeps the player that
// signed in through it: a fresh binding starts with no player. The binding made before it is
// back in force when it ends, so a test can bind its own client inside an app that has one;
// a binding that ends before a later one leaves that one in force.
class FacadeBinding {
 public:
  // The client must outlive the binding.
  explicit FacadeBinding(service_client::ServiceClient& client, BackendIdentity identity = {});
  FacadeBinding(const FacadeBinding&) = delete;
  FacadeBinding& operator=(const FacadeBinding&) = delete;
  ~FacadeBinding();

  // The binding in force, or null when there is none.
  static FacadeBinding* Current();

  service_client::ServiceClient& client() const { return client_; }
  const BackendIdentity& identity() const { return identity_; }
  // The player of the last successful sign-in; empty before the first.
  const std::string& playerId() const { return playerId_; }
  void SetPlayerId(std::string playerId) { playerId_ = std::move(playerId); }

 private:
  service_client::ServiceClient& client_;
  BackendIdentity identity_;
  std::string playerId_;
  FacadeBinding* previous_;
};

}  // namespace glint
