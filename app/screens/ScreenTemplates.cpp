#include "screens/ScreenTemplates.h"

#include "engine/Engine.h"
#include "screens/ChainMenu.h"
#include "screens/ChainRow.h"
#include "screens/ExitPanel.h"
#include "screens/LoadingMenu.h"
#include "screens/MainMenu.h"
#include "screens/Notice.h"
#include "screens/OptionsPanel.h"
#include "screens/PrivacyPanel.h"
#include "screens/RatePanel.h"
#include "screens/SavePanel.h"
#include "screens/TutorialPages.h"

namespace glint {

void RegisterScreenTemplates(engine::Engine& engine, const std::filesystem::path& contentDir) {
  engine.ui().sprites().AddFolder(contentDir / "pictures");
  engine::Scene& scene = engine.scene();
  scene.RegisterTemplate("LoadingMenu", BuildLoadingMenu);
  scene.RegisterTemplate("MainMenu", BuildMainMenu);
  scene.RegisterTemplate("ExitPanel", BuildExitPanel);
  scene.RegisterTemplate("OptionsPanel", BuildOptionsPanel);
  scene.RegisterTemplate("PrivacyPanel", BuildPrivacyPanel);
  scene.RegisterTemplate("RatePanel", BuildRatePanel);
  scene.RegisterTemplate("SavePanel", BuildSavePanel);
  scene.RegisterTemplate("ChainMenu", BuildChainMenu);
  scene.RegisterTemplate(kChainRowTemplate, BuildChainRow);
  scene.RegisterTemplate(kNoticeTemplate, BuildNotice);
  RegisterTutorialPages(engine);
}

}  // namespace glint
