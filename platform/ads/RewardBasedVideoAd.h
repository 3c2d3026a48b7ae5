#pragma once

#include <memory>
#include <string>

#include "ads/AdRequest.h"
#include "engine/Event.h"

namespace ads {

class HouseAdNetwork;

// The network's one rewarded video: it earns its reward by running to its end, and a video
// closed before that earns nothing.
class RewardBasedVideoAd {
 public:
  explicit RewardBasedVideoAd(HouseAdNetwork& network) : network_(network) {}

  void LoadAd(const AdRequest& request, const std::string& unitId);
  bool IsLoaded() const { return loaded_; }
  void Show();

  engine::Event<> onAdLoaded;
  engine::Event<const std::string&> onAdFailedToLoad;
  engine::Event<> onAdOpening;
  engine::Event<> onAdStarted;
  engine::Event<> onAdRewarded;
  engine::Event<> onAdClosed;
  engine::Event<> onAdLeavingApplication;

 private:
  HouseAdNetwork& network_;
  bool loaded_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace ads
