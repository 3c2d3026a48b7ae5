#pragma once

#include <functional>
#include <string>

#include "ads/VideoNetwork.h"
#include "engine/Event.h"
#include "frame/SingletonAsset.h"

namespace glint {

// The second network's placements: a rewarded video, whose outcome calls the caller back, and
// a plain video.
class VideoAdsManager : public SingletonAsset<VideoAdsManager> {
 public:
  static constexpr const char* kRewardedPlacement = "rewardedVideo";
  static constexpr const char* kVideoPlacement = "video";

  explicit VideoAdsManager(ads::VideoNetwork& network) : network_(network) {}

  // False, showing nothing, while the placement is not ready. A blank tag reports as "default".
  bool RewardVideo(std::function<void()> reward, std::function<void()> skipped, std::string tag);
  bool Video();

  // With the tag of the rewarded video.
  engine::Event<const std::string&> onAdRequested;
  engine::Event<const std::string&> onAdCompleted;
  engine::Event<const std::string&> onAdSkipped;
  engine::Event<const std::string&> onAdFailed;

 private:
  void ShowRewardedAd(const std::string& tag);
  void HandleShowResult(ads::ShowResult result);

  ads::VideoNetwork& network_;
  std::function<void()> reward;
  std::function<void()> skipped;
  std::string tag;
};

}  // namespace glint
