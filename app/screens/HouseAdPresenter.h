#pragma once

#include "ads/AdPresenter.h"

namespace engine {
class GameObject;
}

namespace glint {

class OptionsManager;
class ServerManager;

// Draws the house ads over every screen, under the scene object "Ads": the interstitial card
// that asks to share, rate or follow the app, the banner strip and the video overlay.
class HouseAdPresenter : public ads::AdPresenter {
 public:
  static constexpr const char* kAdsName = "Ads";

  HouseAdPresenter(ServerManager& server, OptionsManager& options)
      : server_(server), options_(options) {}

  void ShowInterstitial(ads::InterstitialShow show) override;
  void ShowBanner(int height) override;
  void HideBanner() override;
  void ShowVideo(ads::VideoShow show) override;

 private:
  // A new overlay under "Ads"; null, with the reason logged, when the scene has no such object.
  engine::GameObject* AddOverlay(const char* name);
  // Follows the first of the maker's accounts.
  void Follow();

  ServerManager& server_;
  OptionsManager& options_;
};

}  // namespace glint
