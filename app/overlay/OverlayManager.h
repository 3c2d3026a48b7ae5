#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/Event.h"
#include "engine/Record.h"
#include "frame/SingletonAsset.h"
#include "localisation/DeviceLanguage.h"

namespace pageserver {
class LivePageServer;
}

namespace glint {

// The stream overlay: while it is on, overlay.txt and overlay.html in the data folder show the
// counter, the odds, the method, the game and the hunt's time, each file replaced whole on
// every change so streaming software never reads half of one; and a live page on
// http://127.0.0.1:PORT/ shows them in the chosen style, updated through its event stream.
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

  OverlayManager();
  ~OverlayManager() override;

  void OnBegin() override;
  void OnFrame() override;

  bool enabled() const { return enabled_; }
  // Turns the overlay on, writing it at once, or off; the files stay as last written.
  void ChangeOverlay();
  // The live page's address while it is served, or none.
  std::optional<std::string> address() const;
  // Why the live page is not served although the overlay is on; empty otherwise.
  const std::string& serveFailure() const { return serveFailure_; }
  // How many pages show the live overlay now.
  int viewers() const;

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
  // Serves the live page on the style's port, or stops serving it, as the overlay is on or off.
  void UpdateServer();

  bool enabled_ = false;
  std::optional<Shown> written_;
  std::unique_ptr<pageserver::LivePageServer> server_;
  // The port asked for when serving last failed, so a taken port is not tried every frame.
  std::optional<int> failedPort_;
  std::string serveFailure_;
  engine::Subscriptions persistence_;
};

}  // namespace glint
