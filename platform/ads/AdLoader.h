#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "ads/AdSettings.h"

namespace ads {

// Answers loads as a network would: after the latency, filled or not by the fill rate, with
// the answer delivered through the main-thread queue. Every notice also goes out as the
// platform effect "ad KIND EVENT".
class AdLoader {
 public:
  explicit AdLoader(AdSettings settings, std::uint32_t seed = 1);

  AdSettings& settings() { return settings_; }

  // `done` runs on the main thread unless `alive` has expired by then.
  void Load(std::weak_ptr<void> alive, std::function<void(bool filled)> done);
  // A load of one ad of `kind`: the answer is kept in `loaded` (which lives as long as `alive`)
  // and reported, then the ad's loaded or failed notice follows.
  void LoadAd(std::weak_ptr<void> alive, const char* kind, bool& loaded,
              std::function<void()> onLoaded, std::function<void()> onFailed);
  // Delivers `notice` on the main thread unless `alive` has expired, after reporting it.
  static void Notify(std::weak_ptr<void> alive, std::string kind, std::string event,
                     std::function<void()> notice);
  static void Report(std::string_view kind, std::string_view event);

 private:
  AdSettings settings_;
  std::mt19937 random_;
};

// The message a network gives with a load that brought no ad.
inline constexpr const char* kNoFillMessage = "No fill";

}  // namespace ads
