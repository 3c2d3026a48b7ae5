#pragma once

#include <string>

namespace glint {

// The ad-unit identifiers the main network serves under.
struct AdUnits {
  std::string interstitial = "house-interstitial";
  std::string banner = "house-banner";
  std::string rewardedVideo = "house-rewarded";
};

}  // namespace glint
