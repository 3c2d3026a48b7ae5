#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "backend/SocialMedia.h"

namespace glint {

// What the server manager needs to know of the outside world: where the app's store page,
// the privacy policy and the social network live, and the maker's accounts there.
struct ServerSettings {
  // The app's package identifier in the store.
  std::string storePackage;
  std::string privacyPolicyAddress;
  // The social network's status-compose address up to its status value; the percent-encoded
  // status text is appended to it.
  std::string composeAddress;
  // The maker's handle on the social network, without the mention sign.
  std::string makerHandle;
  std::vector<SocialMedia> medias;

  // Reads the authored settings file; throws ContentError when it is missing or malformed.
  static ServerSettings Load(const std::filesystem::path& file);
};

}  // namespace glint
