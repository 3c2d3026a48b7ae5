#pragma once

#include <functional>

namespace ads {

// The length of every video either network serves.
inline constexpr float kVideoSeconds = 5.0f;

// An interstitial on screen: the close control appears only after `closeDelaySeconds`.
struct InterstitialShow {
  float closeDelaySeconds = 0.0f;
  // The user followed the card out of the app.
  std::function<void()> onLeftApplication;
  std::function<void()> onClosed;
};

// A video on screen for `lengthSeconds`; it can be closed at any time.
struct VideoShow {
  float lengthSeconds = 0.0f;
  // It ran to its end; the overlay is gone.
  std::function<void()> onFinished;
  // The user closed it before its end.
  std::function<void()> onClosed;
};

// Draws the house ads: the app's own interface, since house ads are cards of the app itself.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  virtual void ShowInterstitial(InterstitialShow show) = 0;
  virtual void ShowBanner(int height) = 0;
  virtual void HideBanner() = 0;
  virtual void ShowVideo(VideoShow show) = 0;
};

}  // namespace ads
