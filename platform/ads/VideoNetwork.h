#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdLoader.h"
#include "ads/AdPresenter.h"

namespace ads {

enum class ShowResult { Finished, Skipped, Failed };

// The second network: video placements by name, each loaded ahead and again after every show.
class VideoNetwork {
 public:
  VideoNetwork(AdPresenter& presenter, AdSettings settings, std::uint32_t seed = 2)
      : presenter_(presenter), loader_(settings, seed) {}

  // Starts loading the placements; a failed load is tried again by the network itself.
  void Initialize(const std::vector<std::string>& placements);
  bool IsReady(const std::string& placement) const;
  // Shows the placement; a placement that is not ready fails at once.
  void Show(const std::string& placement, std::function<void(ShowResult)> onResult = {});

  AdLoader& loader() { return loader_; }

 private:
  void Load(const std::string& placement);

  AdPresenter& presenter_;
  AdLoader loader_;
  std::map<std::string, bool> ready_;
  std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace ads
