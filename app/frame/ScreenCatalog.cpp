#include "frame/ScreenCatalog.h"

namespace glint {

namespace {
constexpr bool kRetained = true;
constexpr bool kRecreated = false;
}  // namespace

ScreenCatalog ScreenCatalog::Authored() {
  return {
      .startMenu = "LoadingMenu",
      .menuTemplates =
          {
              // Shown once while booting; destroying it drops its boot subscriptions.
              {kRecreated, "LoadingMenu"},
              // The hunt screen keeps one header instance for the whole run.
              {kRetained, "MainMenu"},
              // Every opening starts the list afresh in normal mode.
              {kRecreated, "ChainMenu"},
          },
      .panelTemplates =
          {
              {kRecreated, "PrivacyPanel"},
              // Fills its support line and odds view once per opening.
              {kRecreated, "OptionsPanel"},
              // Shows the count being saved when it starts, so each opening is fresh.
              {kRecreated, "SavePanel"},
              {kRecreated, "RatePanel"},
              {kRecreated, "ExitPanel"},
          },
  };
}

}  // namespace glint
