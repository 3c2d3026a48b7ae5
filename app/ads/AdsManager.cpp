/*
 * Runs three kinds of ad on the main network. For an interstitial or banner, a request method
 * makes a new ad object, subscribes to its notices and starts the load; a failure leads through
 * Retry back to the same request. The rewarded video is instead one object owned by the network,
 * and it can't be loaded or shown until RewardVideoEventsSubscription has fetched it. Its notices
 * and ShowRewardBasedVideo share the flags videoFinished, fetchingVideo and giveReward.
 * Announcements that follow its opening or closing wait one frame on the RoutinesSingleton.
 */
#include "ads/AdsManager.h"

#include "diagnostics/MobileDebug.h"
#include "frame/RoutinesSingleton.h"

namespace glint {

namespace {
constexpr float kRetrySeconds = 1.0f;
constexpr int kBannerHeight = 150;
}  // namespace

AdsManager::AdsManager(ads::HouseAdNetwork& network, AdUnits units)
    : network_(network), units_(std::move(units)) {}

// Only the interstitial is fetched at the start. GetBannerHeight still gives 0 without a banner,
// although bannerHidden is cleared here.
void AdsManager::OnBegin() {
  bannerHidden = false;
  videoFinished = true;
  RequestInterstitial();
}

void AdsManager::RequestInterstitial() {
  // Drops the handlers on the previous ad before the next assignment destroys it.
  interstitialNotices_.clear();
  interstitial = network_.MakeInterstitial(units_.interstitial);
  interstitialNotices_.push_back(
      interstitial->onAdLoaded.Subscribe([this] { InterstitialHandleOnAdLoaded(); }));
  interstitialNotices_.push_back(interstitial->onAdFailedToLoad.Subscribe(
      [this](const std::string& message) { InterstitialHandleOnAdFailedToLoad(message); }));
  interstitialNotices_.push_back(
      interstitial->onAdOpening.Subscribe([this] { InterstitialHandleOnAdOpened(); }));
  interstitialNotices_.push_back(
      interstitial->onAdClosed.Subscribe([this] { InterstitialHandleOnAdClosed(); }));
  interstitialNotices_.push_back(interstitial->onAdLeavingApplication.Subscribe(
      [this] { InterstitialHandleOnAdLeftApplication(); }));
  // Loading comes after the subscriptions, so a notice sent during the call itself still finds its
  // handler.
  interstitial->LoadAd(ads::AdRequest{});
}

void AdsManager::ShowInterstitial() {
  if (IsInterstitalLoaded()) interstitial->Show();
}

bool AdsManager::IsInterstitalLoaded() const {
  return interstitial != nullptr && interstitial->IsLoaded();
}

void AdsManager::InterstitialHandleOnAdFailedToLoad(const std::string& /*message*/) {
  Retry(co_inter_fetch, &AdsManager::RequestInterstitial);
}

void AdsManager::InterstitialHandleOnAdClosed() { RequestInterstitial(); }

void AdsManager::RequestBanner() {
  bannerNotices_.clear();
  bannerView = network_.MakeBanner(units_.banner);
  bannerNotices_.push_back(bannerView->onAdLoaded.Subscribe([this] { HandleOnAdLoaded(); }));
  bannerNotices_.push_back(bannerView->onAdFailedToLoad.Subscribe(
      [this](const std::string& message) { HangleOnAdFailToLoad(message); }));
  bannerView->LoadAd(ads::AdRequest{});
  MobileDebug::Log("RequestBanner");
}

void AdsManager::HandleOnAdLoaded() {
  MobileDebug::Log("HandleOnAdLoaded");
  ShowBanner();
}

void AdsManager::HangleOnAdFailToLoad(const std::string& message) {
  MobileDebug::Log(message);
  Retry(co_banner_fetch, &AdsManager::RequestBanner);
}

void AdsManager::ShowBanner() {
  if (bannerView == nullptr) return;
  bannerHidden = false;
  bannerView->Show();
  onBannerShown();
}

// The view is kept, so ShowBanner can bring it back without a new load.
void AdsManager::HideBanner() {
  if (bannerView == nullptr) return;
  MobileDebug::Log("HideBanner");
  bannerHidden = true;
  bannerView->Hide();
  onBannerHidded();
}

int AdsManager::GetBannerHeight() const {
  return bannerView == nullptr || bannerHidden ? 0 : kBannerHeight;
}

// Clearing first means a repeated call replaces the handlers instead of doubling them. No load
// starts here: the first one comes from a ShowRewardBasedVideo call that finds nothing loaded.
void AdsManager::RewardVideoEventsSubscription() {
  videoNotices_.clear();
  rewardBasedVideo = &network_.rewardBasedVideo();
  ads::RewardBasedVideoAd& video = *rewardBasedVideo;
  videoNotices_.push_back(video.onAdLoaded.Subscribe([this] { HandleRewardBasedVideoLoaded(); }));
  videoNotices_.push_back(video.onAdFailedToLoad.Subscribe(
      [this](const std::string& message) { HandleRewardBasedVideoFailedToLoad(message); }));
  videoNotices_.push_back(video.onAdOpening.Subscribe([this] { HandleRewardBasedVideoOpened(); }));
  videoNotices_.push_back(video.onAdStarted.Subscribe([this] { videoFinished = true; }));
  videoNotices_.push_back(video.onAdRewarded.Subscribe([this] {
    videoFinished = true;
    giveReward = true;
  }));
  videoNotices_.push_back(video.onAdClosed.Subscribe([this] { HandleRewardBasedVideoClosed(); }));
  videoNotices_.push_back(video.onAdLeavingApplication.Subscribe([this] { videoFinished = true; }));
}

// The values are the same at each call. Interstitials and banners don't use them; they load with a
// default AdRequest.
ads::AdRequest AdsManager::CreateAdRequest() {
  return ads::AdRequest{.testDevices = {ads::kSimulatorDevice},
                        .keywords = {"game"},
                        .gender = ads::Gender::Unknown,
                        .birthday = ads::BirthDay{1978, 1, 1},
                        .childDirectedTreatment = false,
                        .extras = {{"color_bg", "9B30FF"}}};
}

// fetchingVideo keeps loads from overlapping. It is cleared by the loaded and failed handlers, so
// both must stay subscribed while a load runs.
void AdsManager::RequestRewardBasedVideo() {
  if (fetchingVideo || rewardBasedVideo == nullptr) return;
  fetchingVideo = true;
  rewardBasedVideo->LoadAd(CreateAdRequest(), units_.rewardedVideo);
}

// A call is ignored while an earlier show still has videoFinished false, or before the video
// object is known. Otherwise the new reward and title replace the stored ones, even when no video
// is loaded yet.
void AdsManager::ShowRewardBasedVideo(std::function<void()> reward, std::string title) {
  if (!videoFinished || rewardBasedVideo == nullptr) return;
  rewardCallback = std::move(reward);
  videoTitle = std::move(title);
  videoFinished = false;
  if (rewardBasedVideo->IsLoaded()) {
    onAdRequested(videoTitle);
    onAdRequestedVoid();
    rewardBasedVideo->Show();
    wasInAdd = true;
    return;
  }
  // Nothing was shown, so the flag is freed for the next attempt. The load starts after
  // kRetrySeconds, and the caller has to ask again to see the video.
  videoFinished = true;
  Retry(co_video_fetch, &AdsManager::RequestRewardBasedVideo);
  onVideoIsBeingLoaded();
}

bool AdsManager::IsRewardBasedVideoLoaded() const {
  return !fetchingVideo && rewardBasedVideo != nullptr && rewardBasedVideo->IsLoaded();
}

// Reading clears the flag: after one show the first call gives true and the next false.
bool AdsManager::WasInAdd() { return std::exchange(wasInAdd, false); }

void AdsManager::HandleRewardBasedVideoLoaded() {
  fetchingVideo = false;
  videoFinished = true;
  onVideoLoaded();
}

void AdsManager::HandleRewardBasedVideoFailedToLoad(const std::string& /*message*/) {
  fetchingVideo = false;
  videoFinished = true;
  Retry(co_video_fetch, &AdsManager::RequestRewardBasedVideo);
  onVideoFailedLoaded();
}

void AdsManager::HandleRewardBasedVideoOpened() {
  videoFinished = true;
  RoutinesSingleton::Instance()->RunRoutine(
      [this] { return AfterOneFrame([this] { onAdOpenedVoid(); }); });
}

// The next load is started straight away, while the outcome is announced a frame later. giveReward
// is read now and not in the deferred work, because it is reset before that work runs. After
// onAdRewarded the next frame raises onAdCompleted and then runs the reward; without it, that
// frame raises onAdSkipped.
void AdsManager::HandleRewardBasedVideoClosed() {
  RequestRewardBasedVideo();
  videoFinished = true;
  if (giveReward) {
    RoutinesSingleton::Instance()->RunRoutine([this] {
      return AfterOneFrame([this] {
        onAdCompleted(videoTitle);
        if (rewardCallback) rewardCallback();
        // Emptied after use, so one reward can't be paid twice.
        rewardCallback = nullptr;
      });
    });
  } else {
    RoutinesSingleton::Instance()->RunRoutine(
        [this] { return AfterOneFrame([this] { onAdSkipped(videoTitle); }); });
  }
  giveReward = false;
}

// A filled handle means a retry of that kind is already waiting, and further failures add no
// second one. The handle is passed by reference because the routine itself must empty it.
void AdsManager::Retry(engine::RoutineHandle& pending, void (AdsManager::*request)()) {
  if (pending) return;
  pending = RoutinesSingleton::Instance()->RunRoutine(
      [this, &pending, request] { return RetryAfterASecond(pending, request); });
}

engine::Routine AdsManager::RetryAfterASecond(engine::RoutineHandle& pending,
                                              void (AdsManager::*request)()) {
  co_await engine::WaitSeconds(kRetrySeconds);
  (this->*request)();
  // An empty handle lets a later failure schedule a retry again.
  pending = {};
}

// The work is taken by value, so the coroutine keeps its own copy while it is suspended.
engine::Routine AdsManager::AfterOneFrame(std::function<void()> work) {
  co_await engine::NextFrame();
  work();
}

}  // namespace glint
