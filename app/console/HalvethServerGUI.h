#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "api/AccountOperations.h"
#include "api/ContentOperations.h"
#include "api/EconomyOperations.h"
#include "api/FriendOperations.h"
#include "api/StatisticOperations.h"
#include "console/ConsoleControls.h"
#include "engine/Component.h"
#include "engine/Record.h"
#include "engine/ui/Rect.h"

namespace engine {
class ImmediateWindow;
}

namespace glint {

// The scene object that carries the console.
inline constexpr const char* kConsoleName = "HalvethServerGUI";

// A developer's window for trying every backend operation by hand: sign in, player data,
// statistics, leaderboards, account and friends, currency and items, news. Every button calls
// the HalvethServer facade; its answers come back through the facade's callbacks into the
// fields below, which the next frame shows. Drawn on the platform's immediate-mode window, and
// only when that window has input or an answer came.
class HalvethServerGUI : public engine::Component {
 public:
  enum class GUIType {
    None = 0,
    Login = 1,
    Data = 2,
    Statistic = 3,
    Leaderboard = 4,
    Purchase = 5,
    User = 6,
    Items = 7,
    Content = 8
  };
  enum class DeviceType { Editor = 0, iOS = 1, Android = 2 };
  // The heading's device part: "Dev: " and the device acted as, then the system it runs on.
  static std::string HeadingDevice(DeviceType device);
  enum class APIType { Client = 0 };

  // The player-data page's example record.
  struct Coins {
    static constexpr std::string_view key = "HalvethServerGUI+Coins";
    std::int32_t gems = 0;
    std::int32_t gold = 0;
    std::int32_t tokens = 0;

    static constexpr auto Fields() {
      return std::tuple{engine::Field("gems", &Coins::gems), engine::Field("gold", &Coins::gold),
                        engine::Field("tokens", &Coins::tokens)};
    }
  };

  explicit HalvethServerGUI(engine::ImmediateWindow& window) : window_(window) {}

  void Update() override;

  // The controls, for the driver of scripted runs.
  ConsoleControls& controls() { return controls_; }
  GUIType page() const { return guiSelected; }

  // In window points.
  engine::ui::Rect windowRect{40.0f, 70.0f, 300.0f, 500.0f};
  engine::ui::Rect backRect{234.5f, 460.0f, 55.0f, 29.3f};
  engine::ui::Rect tooltipRect{234.5f, 460.0f, 55.0f, 29.3f};

 private:
  void DrawWindow();
  void DrawTooltip();
  // The page title, the player's identifier or a way to sign in, and the device.
  void DrawHeading(std::string_view title, bool apiChoice);
  void Open(GUIType page);
  // Called from the facade's callbacks: the next frame shows what they brought.
  void Answered() { answered_ = true; }

  void DrawMainMenu();
  void DrawLoginPage();
  void DrawStatisticPage();
  void DrawDataPage();
  void DrawLeaderboardPage();
  void DrawUserPage();
  void DrawFriends();
  void DrawItemsPage();
  void DrawContentPage();

  GUIType guiSelected = GUIType::None;
  DeviceType device = DeviceType::Android;
  int api = 0;
  std::string email;
  std::string password;
  std::string userName;
  std::vector<std::string> statistics;
  std::string statName;
  std::vector<service::Statistic> client_statistics;
  std::int32_t version = 0;
  std::string textVersion;
  std::int32_t value = 0;
  std::string textValue;
  std::string displayName;
  std::string newPassword;
  std::string newUsername;
  std::string loginEmail;
  std::string contactEmail;
  std::optional<service::AccountInfo> accountInfo;
  std::optional<service::PlayerProfile> profileModel;
  std::string friendID;
  std::string friendEmail;
  std::string friendUsername;
  std::vector<service::FriendInfo> friendsList;
  Coins coins;
  Coins titleCoins;
  std::string leaderboardName;
  std::int32_t maxResults = 1;
  std::vector<service::LeaderboardEntry> leaderboardResults;
  std::string leaderboardPlayerId;
  std::string catalogName;
  std::string storeName;
  std::int32_t currencyAmount = 0;
  std::vector<service::StoreItem> storeItems;
  std::vector<service::ItemInstance> inventoryItems;
  std::int32_t gems = 0;
  std::vector<service::NewsItem> news;

  engine::ImmediateWindow& window_;
  ConsoleControls controls_;
  bool answered_ = false;
};

}  // namespace glint
