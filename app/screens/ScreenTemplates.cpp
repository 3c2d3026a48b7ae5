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

namespace {
// A template whose builder is handed the managers its controls drive.
engine::TemplateBuilder With(void (*build)(engine::GameObject&, const ScreenManagers&),
                             const ScreenManagers& managers) {
  return [build, managers](engine::GameObject& root) { build(root, managers); };
}
}  // namespace

void RegisterScreenTemplates(engine::Engine& engine, const std::filesystem::path& contentDir,
                             const ScreenManagers& managers) {
  engine.ui().sprites().AddFolder(contentDir / "pictures");
  engine::Scene& scene = engine.scene();
  scene.RegisterTemplate("LoadingMenu", BuildLoadingMenu);
  scene.RegisterTemplate("MainMenu", With(BuildMainMenu, managers));
  scene.RegisterTemplate("ExitPanel", With(BuildExitPanel, managers));
  scene.RegisterTemplate("OptionsPanel", With(BuildOptionsPanel, managers));
  scene.RegisterTemplate("PrivacyPanel", With(BuildPrivacyPanel, managers));
  scene.RegisterTemplate("RatePanel", With(BuildRatePanel, managers));
  scene.RegisterTemplate("SavePanel", With(BuildSavePanel, managers));
  scene.RegisterTemplate("ChainMenu", BuildChainMenu);
  scene.RegisterTemplate(kChainRowTemplate, BuildChainRow);
  scene.RegisterTemplate(kNoticeTemplate, BuildNotice);
  RegisterTutorialPages(engine);
}

}  // namespace glint
