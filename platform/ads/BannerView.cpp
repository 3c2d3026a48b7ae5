/*
 * Keeps a banner's loaded and shown flags and turns their changes into presenter calls, reports
 * and events; hiding leaves the load in place, so the banner can be shown again.
 */
#include "ads/BannerView.h"

#include "ads/AdLoader.h"
#include "ads/HouseAdNetwork.h"

namespace ads {

namespace {
constexpr const char* kKind = "banner";
constexpr int kHeight = 150;
}  // namespace

BannerView::BannerView(HouseAdNetwork& network, std::string unitId)
    : network_(network), unitId_(std::move(unitId)) {}

void BannerView::LoadAd(const AdRequest& /*request*/) {
  network_.loader().Load(alive_, [this](bool filled) {
    // A failed reload keeps the banner already loaded.
    loaded_ = loaded_ || filled;
    AdLoader::Report(kKind, filled ? "loaded" : "failed");
    if (filled)
      onAdLoaded();
    else
      onAdFailedToLoad(kNoFillMessage);
  });
}

void BannerView::Show() {
  // A call before the load is dropped, not remembered, so it must be repeated afterwards.
  if (!loaded_ || shown_) return;
  shown_ = true;
  AdLoader::Report(kKind, "show");
  network_.presenter().ShowBanner(kHeight);
}

void BannerView::Hide() {
  if (!shown_) return;
  shown_ = false;
  AdLoader::Report(kKind, "hide");
  network_.presenter().HideBanner();
}

int BannerView::height() const { return kHeight; }

}  // namespace ads
