#pragma once

// Every screen's name: the template that builds it, the catalogue entry and what the screens
// manager opens it by. A typo in a name typed elsewhere would only show as "no such screen" at
// run time.
namespace glint::screen {

inline constexpr const char* kLoadingMenu = "LoadingMenu";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kChainMenu = "ChainMenu";
inline constexpr const char* kMiniMenu = "MiniMenu";

inline constexpr const char* kPrivacyPanel = "PrivacyPanel";
inline constexpr const char* kPolicyPanel = "PolicyPanel";
inline constexpr const char* kOptionsPanel = "OptionsPanel";
inline constexpr const char* kSavePanel = "SavePanel";
inline constexpr const char* kRatePanel = "RatePanel";
inline constexpr const char* kExitPanel = "ExitPanel";
inline constexpr const char* kDataPanel = "DataPanel";
inline constexpr const char* kStatsPanel = "StatsPanel";
inline constexpr const char* kBackupsPanel = "BackupsPanel";
inline constexpr const char* kOverlayPanel = "OverlayPanel";
inline constexpr const char* kGameListPanel = "GameListPanel";
inline constexpr const char* kModeListPanel = "ModeListPanel";
inline constexpr const char* kHuntPanel = "HuntPanel";
inline constexpr const char* kHuntsPanel = "HuntsPanel";

}  // namespace glint::screen
