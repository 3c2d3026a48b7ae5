#pragma once

#include <string>

namespace glint {

// The app's only door to the hosted game-backend service.
class HalvethServer {
 public:
  // The sign-in group.
  class Login {
   public:
    // True while the service client holds a signed-in session.
    static bool isLogged();
    // The player identifier of the last successful sign-in; empty before the first one.
    static std::string playerId();
  };
};

}  // namespace glint
