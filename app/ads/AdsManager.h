#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/AdRequest.h"
#include "ads/AdUnits.h"
#include "ads/BannerView.h"
#include "ads/HouseAdNetwork.h"
#include "ads/InterstitialAd.h"
#include "ads/RewardBasedVideoAd.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/RoutineRunner.h"
#include "frame/SingletonAsset.h"

namespace glint {

// The main network's interstitials, bottom banner and rewarded videos. A new interstitial is
// requested once one closes; every failed load is tried again after a second, with one retry
// pending per kind of ad.
class AdsManager : public SingletonAsset<AdsManager> {
 public:
  AdsManager(ads::HouseAdNetwork& network, AdUnits units = {});

  void OnBegin() override;

  void ShowInterstitial();
  bool IsInterstitalLoaded() const;

  void ShowBanner();
  void HideBanner();
  // 0 while there is no banner or it is hidden.
  int GetBannerHeight() const;
  bool BannerHidden() const { return bannerHidden; }

  // Shows a loaded rewarded video; `reward` runs once, a frame after the video closed, if it
  // earned its reward. Without a loaded video one is fetched for a later show.
  void ShowRewardBasedVideo(std::function<void()> reward, std::string videoTitle);
  bool IsRewardBasedVideoLoaded() const;
  // Whether a rewarded video was shown since the last call.
  bool WasInAdd();

  // The network's notices on the interstitial.
  void InterstitialHandleOnAdLoaded() {}
  void InterstitialHandleOnAdFailedToLoad(const std::string& message);
  void InterstitialHandleOnAdOpened() {}
  void InterstitialHandleOnAdClosed();
  void InterstitialHandleOnAdLeftApplication() {}

  // The request every rewarded-video load is made with.
  static ads::AdRequest CreateAdRequest();

  ads::RewardBasedVideoAd* rewardBasedVideo = nullptr;
  bool videoFinished = true;

  // With the title of the rewarded video.
  engine::Event<const std::string&> onAdCompleted;
  engine::Event<const std::string&> onAdRequested;
  engine::Event<const std::string&> onAdSkipped;
  engine::Event<> onAdOpenedVoid;
  engine::Event<> onAdRequestedVoid;
  engine::Event<> onBannerHidded;
  engine::Event<> onBannerShown;
  engine::Event<> onVideoLoaded;
  engine::Event<> onVideoIsBeingLoaded;
  engine::Event<> onVideoFailedLoaded;

  // No screen offers a banner or a rewarded video; the automation driver reaches them.
  void RequestBanner();
  void RewardVideoEventsSubscription();

 private:
  void RequestInterstitial();
  void HandleOnAdLoaded();
  void HangleOnAdFailToLoad(const std::string& message);
  void RequestRewardBasedVideo();

  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoClosed();

  // Requests the kind again a second from now, unless a retry of it is already pending.
  void Retry(engine::RoutineHandle& pending, void (AdsManager::*request)());
  engine::Routine RetryAfterASecond(engine::RoutineHandle& pending, void (AdsManager::*request)());
  engine::Routine AfterOneFrame(std::function<void()> work);

  ads::HouseAdNetwork& network_;
  AdUnits units_;
  std::unique_ptr<ads::BannerView> bannerView;
  std::unique_ptr<ads::InterstitialAd> interstitial;
  bool giveReward = false;
  std::string videoTitle;
  std::function<void()> rewardCallback;
  bool bannerHidden = true;
  bool wasInAdd = false;
  engine::RoutineHandle co_inter_fetch;
  engine::RoutineHandle co_banner_fetch;
  engine::RoutineHandle co_video_fetch;
  bool fetchingVideo = false;
  engine::Subscriptions interstitialNotices_;
  engine::Subscriptions bannerNotices_;
  engine::Subscriptions videoNotices_;
};

}  // namespace glint
