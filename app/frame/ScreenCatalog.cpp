#include "frame/ScreenCatalog.h"

#include "frame/ScreenNames.h"

namespace glint {

namespace {
constexpr bool kRetained = true;
constexpr bool kRecreated = false;
}  // namespace

ScreenCatalog ScreenCatalog::Authored() {
  return {
      .startMenu = screen::kLoadingMenu,
      .menuTemplates =
          {
              // Shown once while booting; destroying it drops its boot subscriptions.
              {kRecreated, screen::kLoadingMenu},
              // The hunt screen keeps one header instance for the whole run.
              {kRetained, screen::kMainMenu},
              // Every opening starts the list afresh in normal mode.
              {kRecreated, screen::kChainMenu},
              {kRecreated, screen::kMiniMenu},
          },
      .panelTemplates =
          {
              {kRecreated, screen::kPrivacyPanel},
              {kRecreated, screen::kPolicyPanel},
              // Fills its support line and odds view once per opening.
              {kRecreated, screen::kOptionsPanel},
              // Shows the count being saved when it starts, so each opening is fresh.
              {kRecreated, screen::kSavePanel},
              {kRecreated, screen::kRatePanel},
              {kRecreated, screen::kExitPanel},
              // Each opening shows the option, the chains and the hunt as they are then.
              {kRecreated, screen::kDataPanel},
              {kRecreated, screen::kStatsPanel},
              // Lists the backups as they are at each opening.
              {kRecreated, screen::kBackupsPanel},
              {kRecreated, screen::kOverlayPanel},
              // The method list is the selected game's, so it is built at each opening.
              {kRecreated, screen::kGameListPanel},
              {kRecreated, screen::kModeListPanel},
              // Each opening shows the running hunt, and the kept hunts, as they are then.
              {kRecreated, screen::kHuntPanel},
              {kRecreated, screen::kHuntsPanel},
          },
  };
}

}  // namespace glint
