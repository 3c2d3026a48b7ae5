/*
 * Takes one rewarded video from load to close, turning each step into an event. LoadAd hands
 * loaded_ to the loader; Show needs it true and passes the video to the presenter, whose answer
 * raises onAdClosed, after onAdRewarded if the video finished.
 */
#include "ads/RewardBasedVideoAd.h"

#include "ads/AdLoader.h"
#include "ads/HouseAdNetwork.h"

namespace ads {

namespace {
constexpr const char* kKind = "rewarded";
}  // namespace

void RewardBasedVideoAd::LoadAd(const AdRequest& /*request*/, const std::string& /*unitId*/) {
  network_.loader().LoadAd(
      alive_, kKind, loaded_, [this] { onAdLoaded(); },
      [this] { onAdFailedToLoad(kNoFillMessage); });
}

void RewardBasedVideoAd::Show() {
  if (!loaded_) return;
  // Cleared before presenting, so a second Show without a new load returns at once.
  loaded_ = false;
  AdLoader::Report(kKind, "show");
  const std::weak_ptr<int> alive = alive_;
  AdLoader::Notify(alive, kKind, "opened", [this] { onAdOpening(); });
  AdLoader::Notify(alive, kKind, "started", [this] { onAdStarted(); });
  network_.presenter().ShowVideo(
      {.lengthSeconds = kVideoSeconds,
       .onFinished =
           [this, alive] {
             AdLoader::Notify(alive, kKind, "rewarded", [this] { onAdRewarded(); });
             AdLoader::Notify(alive, kKind, "closed", [this] { onAdClosed(); });
           },
       .onClosed =
           [this, alive] { AdLoader::Notify(alive, kKind, "closed", [this] { onAdClosed(); }); }});
}

}  // namespace ads
