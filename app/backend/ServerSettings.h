#pragma once

#include <string>

namespace glint {

// Where the server manager finds the outside world: the app's store page, the privacy policy
// and the social network. The defaults are neutral placeholders for a build of our own.
struct ServerSettings {
  // The app's package identifier in the store.
  std::string storePackage = "app.example.glint";
  std::string privacyPolicyAddress = "https://privacy.example/glint";
  // The social network's status-compose address up to its status value; the percent-encoded
  // status text is appended to it.
  std::string composeAddress = "https://social.example/compose?status=";
  // The maker's handle on the social network, without the mention sign.
  std::string makerHandle = "glint_hunts";
};

}  // namespace glint
