#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/AdLoader.h"
#include "ads/AdPresenter.h"
#include "ads/BannerView.h"
#include "ads/InterstitialAd.h"
#include "ads/RewardBasedVideoAd.h"

namespace ads {

// The main network, serving the app's own cards: interstitials, a bottom banner and a rewarded
// video, drawn by the presenter the app gives. It collects and sends nothing.
class HouseAdNetwork {
 public:
  HouseAdNetwork(AdPresenter& presenter, AdSettings settings, std::uint32_t seed = 1)
      : presenter_(presenter), loader_(settings, seed) {}

  std::unique_ptr<InterstitialAd> MakeInterstitial(std::string unitId) {
    return std::make_unique<InterstitialAd>(*this, std::move(unitId));
  }
  std::unique_ptr<BannerView> MakeBanner(std::string unitId) {
    return std::make_unique<BannerView>(*this, std::move(unitId));
  }
  // The network's shared rewarded video.
  RewardBasedVideoAd& rewardBasedVideo() { return rewardBasedVideo_; }

  AdPresenter& presenter() { return presenter_; }
  AdLoader& loader() { return loader_; }

 private:
  AdPresenter& presenter_;
  AdLoader loader_;
  RewardBasedVideoAd rewardBasedVideo_{*this};
};

}  // namespace ads
