#pragma once

#include <memory>
#include <string>

#include "ads/AdRequest.h"
#include "engine/Event.h"

namespace ads {

class HouseAdNetwork;

// A strip as wide as the screen at its bottom edge, shown once loaded and asked to.
class BannerView {
 public:
  BannerView(HouseAdNetwork& network, std::string unitId);

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  bool IsLoaded() const { return loaded_; }
  // In canvas pixels.
  int height() const;

  engine::Event<> onAdLoaded;
  engine::Event<const std::string&> onAdFailedToLoad;

 private:
  HouseAdNetwork& network_;
  std::string unitId_;
  bool loaded_ = false;
  bool shown_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace ads
