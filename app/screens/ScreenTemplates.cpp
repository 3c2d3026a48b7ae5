/*
 * Registers screen names with the functions that build their object trees. Most builders here take
 * the managers their controls drive, and With wraps those into the one-argument form the scene
 * accepts; the rest need just a root object and are registered as they are. The pictures folder is
 * handed to the sprite store before the first template is registered.
 */
#include "screens/ScreenTemplates.h"

#include "engine/Engine.h"
#include "frame/ScreenNames.h"
#include "screens/BackupsPanel.h"
#include "screens/ChainMenu.h"
#include "screens/ChainRow.h"
#include "screens/DataPanel.h"
#include "screens/ExitPanel.h"
#include "screens/HuntPanel.h"
#include "screens/HuntsPanel.h"
#include "screens/LoadingMenu.h"
#include "screens/MainMenu.h"
#include "screens/MiniMenu.h"
#include "screens/Notice.h"
#include "screens/OptionsPanel.h"
#include "screens/OverlayPanel.h"
#include "screens/PolicyPanel.h"
#include "screens/PrivacyPanel.h"
#include "screens/RatePanel.h"
#include "screens/SavePanel.h"
#include "screens/SelectionLists.h"
#include "screens/StatsPanel.h"
#include "screens/TutorialPages.h"

namespace glint {

namespace {
// A template whose builder is handed the managers its controls drive.
engine::TemplateBuilder With(void (*build)(engine::GameObject&, const ScreenManagers&),
                             const ScreenManagers& managers) {
  // Both captures are copies, so the builder may run after RegisterScreenTemplates has returned.
  // The copied struct still refers to the same hunt and screen managers, since those members are
  // references, so these must outlive the registered templates.
  return [build, managers](engine::GameObject& root) { build(root, managers); };
}
}  // namespace

void RegisterScreenTemplates(engine::Engine& engine, const std::filesystem::path& contentDir,
                             const ScreenManagers& managers) {
  // A contentDir of "content" gives the folder content/pictures.
  engine.ui().sprites().AddFolder(contentDir / "pictures");
  engine::Scene& scene = engine.scene();
  scene.RegisterTemplate(screen::kLoadingMenu, BuildLoadingMenu);
  scene.RegisterTemplate(screen::kMainMenu, With(BuildMainMenu, managers));
  scene.RegisterTemplate(screen::kExitPanel, With(BuildExitPanel, managers));
  scene.RegisterTemplate(screen::kOptionsPanel, With(BuildOptionsPanel, managers));
  scene.RegisterTemplate(screen::kPrivacyPanel, With(BuildPrivacyPanel, managers));
  scene.RegisterTemplate(screen::kPolicyPanel, With(BuildPolicyPanel, managers));
  scene.RegisterTemplate(screen::kRatePanel, With(BuildRatePanel, managers));
  scene.RegisterTemplate(screen::kSavePanel, With(BuildSavePanel, managers));
  scene.RegisterTemplate(screen::kDataPanel, With(BuildDataPanel, managers));
  scene.RegisterTemplate(screen::kStatsPanel, With(BuildStatsPanel, managers));
  scene.RegisterTemplate(screen::kBackupsPanel, With(BuildBackupsPanel, managers));
  scene.RegisterTemplate(screen::kOverlayPanel, With(BuildOverlayPanel, managers));
  scene.RegisterTemplate(screen::kGameListPanel, With(BuildGameListPanel, managers));
  scene.RegisterTemplate(screen::kModeListPanel, With(BuildModeListPanel, managers));
  scene.RegisterTemplate(screen::kHuntPanel, With(BuildHuntPanel, managers));
  scene.RegisterTemplate(screen::kHuntsPanel, With(BuildHuntsPanel, managers));
  scene.RegisterTemplate(screen::kChainMenu, BuildChainMenu);
  scene.RegisterTemplate(screen::kMiniMenu, With(BuildMiniMenu, managers));
  scene.RegisterTemplate(kChainRowTemplate, BuildChainRow);
  scene.RegisterTemplate(kNoticeTemplate, BuildNotice);
  // Shares BuildNotice with the template above: two names for one layout, so a change in that
  // builder shows under both.
  scene.RegisterTemplate(kBackupNoticeTemplate, BuildNotice);
  // The tutorial pages do their own registering and are given the engine without the managers.
  RegisterTutorialPages(engine);
}

}  // namespace glint
