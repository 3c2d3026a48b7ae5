#pragma once

#include <string>

namespace glint {

// One of the maker's social-network accounts offered for following, from the authored
// settings. Only `followed` changes, in memory; every launch starts from the authored value.
struct SocialMedia {
  int id = 0;
  std::string title;
  float reward = 0.0f;
  // The picture shown on its follow button.
  std::string icon;
  bool followed = false;
  // The address of the account's page.
  std::string url;
};

}  // namespace glint
