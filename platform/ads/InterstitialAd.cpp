/*
 * Takes an interstitial through load, show and close: one filled load allows one Show, and the
 * presenter's callbacks come back as queued events.
 */
#include "ads/InterstitialAd.h"

#include "ads/AdLoader.h"
#include "ads/HouseAdNetwork.h"

namespace ads {

namespace {
constexpr const char* kKind = "interstitial";
// The close control waits, so the card is seen before it can be dismissed.
constexpr float kCloseDelaySeconds = 2.0f;
}  // namespace

InterstitialAd::InterstitialAd(HouseAdNetwork& network, std::string unitId)
    : network_(network), unitId_(std::move(unitId)) {}

void InterstitialAd::LoadAd(const AdRequest& /*request*/) {
  network_.loader().LoadAd(
      alive_, kKind, loaded_, [this] { onAdLoaded(); },
      [this] { onAdFailedToLoad(kNoFillMessage); });
}

void InterstitialAd::Show() {
  if (!loaded_) return;
  // Spent before the presenter is called, so a second Show does nothing until another load fills.
  loaded_ = false;
  AdLoader::Report(kKind, "show");
  AdLoader::Notify(alive_, kKind, "opened", [this] { onAdOpening(); });
  network_.presenter().ShowInterstitial(
      {.closeDelaySeconds = kCloseDelaySeconds,
       .onLeftApplication =
           [this, alive = std::weak_ptr<int>(alive_)] {
             // The presenter is handed this callback, so it captures a weak token; a shared one
             // would keep the token alive and let the notice reach a destroyed ad.
             AdLoader::Notify(alive, kKind, "left", [this] { onAdLeavingApplication(); });
           },
       .onClosed =
           [this, alive = std::weak_ptr<int>(alive_)] {
             AdLoader::Notify(alive, kKind, "closed", [this] { onAdClosed(); });
           }});
}

}  // namespace ads
