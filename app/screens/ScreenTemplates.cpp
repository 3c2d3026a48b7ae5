#include "screens/ScreenTemplates.h"

#include "engine/Engine.h"
#include "frame/ScreenNames.h"
#include "screens/ChainMenu.h"
#include "screens/ChainRow.h"
#include "screens/ExitPanel.h"
#include "screens/LoadingMenu.h"
#include "screens/MainMenu.h"
#include "screens/OptionsPanel.h"
#include "screens/PrivacyPanel.h"
#include "screens/RatePanel.h"
#include "screens/SavePanel.h"
#include "screens/TutorialPages.h"

namespace glint {

void RegisterScreenTemplates(engine::Engine& engine, const std::filesystem::path& contentDir) {
  engine.ui().sprites().AddFolder(contentDir / "pictures");
  engine::Scene& scene = engine.scene();
  scene.RegisterTemplate(screen::kLoadingMenu, BuildLoadingMenu);
  scene.RegisterTemplate(screen::kMainMenu, BuildMainMenu);
  scene.RegisterTemplate(screen::kExitPanel, BuildExitPanel);
  scene.RegisterTemplate(screen::kOptionsPanel, BuildOptionsPanel);
  scene.RegisterTemplate(screen::kPrivacyPanel, BuildPrivacyPanel);
  scene.RegisterTemplate(screen::kRatePanel, BuildRatePanel);
  scene.RegisterTemplate(screen::kSavePanel, BuildSavePanel);
  scene.RegisterTemplate(screen::kChainMenu, BuildChainMenu);
  scene.RegisterTemplate(kChainRowTemplate, BuildChainRow);
  RegisterTutorialPages(engine);
}

}  // namespace glint
