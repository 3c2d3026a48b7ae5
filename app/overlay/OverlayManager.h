#pragma once

#include <string_view>
#include <tuple>

#include "engine/Event.h"
#include "engine/Record.h"
#include "frame/SingletonAsset.h"
#include "localisation/DeviceLanguage.h"

namespace glint {

// The stream overlay: while it is on, overlay.txt and overlay.html in the data folder show the
// counter, the odds, the method, the game and the hunt's time, each file replaced whole on
// every change so streaming software never reads half of one.
class OverlayManager : public SingletonAsset<OverlayManager> {
 public:
  struct UserData {
    static constexpr std::string_view key = "OverlayManager+UserData";
    bool enabled = false;

    static constexpr auto Fields() {
      return std::tuple{engine::Field("enabled", &UserData::enabled)};
    }
  };

  static constexpr std::string_view kTextFile = "overlay.txt";
  static constexpr std::string_view kHtmlFile = "overlay.html";

  void OnBegin() override;
  void OnFrame() override;

  bool enabled() const { return enabled_; }
  // Turns the overlay on, writing it at once, or off; the files stay as last written.
  void ChangeOverlay();

  void LoadData();
  void SaveData();

 private:
  // Everything the files show; they are rewritten when any of it changes.
  struct Shown {
    int chain = 0;
    int game = 0;
    int mode = 0;
    bool shinyCharm = false;
    bool percent = false;
    int seconds = 0;
    DeviceLanguage language = DeviceLanguage::English;

    bool operator==(const Shown&) const = default;
  };

  // What the hunt shows now, or none while there is no hunt to show.
  static std::optional<Shown> Current();
  void Write() const;

  bool enabled_ = false;
  std::optional<Shown> written_;
  engine::Subscriptions persistence_;
};

}  // namespace glint
