#pragma once

#include <memory>
#include <string>

#include "ads/AdRequest.h"
#include "engine/Event.h"

namespace ads {

class HouseAdNetwork;

// One full-screen ad: loaded once, shown once. Notices come on the main thread; none comes
// after the object is gone.
class InterstitialAd {
 public:
  InterstitialAd(HouseAdNetwork& network, std::string unitId);

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return loaded_; }
  // Shows the loaded ad; nothing when none is loaded.
  void Show();

  engine::Event<> onAdLoaded;
  // With the network's message.
  engine::Event<const std::string&> onAdFailedToLoad;
  engine::Event<> onAdOpening;
  engine::Event<> onAdClosed;
  engine::Event<> onAdLeavingApplication;

 private:
  HouseAdNetwork& network_;
  std::string unitId_;
  bool loaded_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace ads
