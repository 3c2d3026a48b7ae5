/*
 * Runs a real engine on the headless platform and turns its log lines and screen announcements
 * into strings that a test can compare. The constructor subscribes to the log and then registers
 * the templates, so both are in place when Screens builds the manager, subscribes to it and begins
 * it. Instances and Instance then look up the resulting scene nodes by container and name.
 */
#include "ScreensFixture.h"

namespace glint::test {

ScreensFixture::ScreensFixture() {
  tokens_.push_back(
      engine_.log().onMessage.Subscribe([this](engine::LogLevel level, const std::string& text) {
        log_.push_back(std::string(engine::LogLevelName(level)) + " " + text);
      }));
  for (const char* name :
       {"StartMenu", "MainMenu", "ChainMenu", "OtherMenu", "KeptPanel", "FreshPanel", "ExitPanel"})
    engine_.scene().RegisterTemplate(
        name, [](engine::GameObject& root) { root.AddComponent<ScreenMemo>(); });
}

ResourceManager& ScreensFixture::Screens(bool containers) {
  if (containers) {
    engine_.scene().CreateObject("Menus");
    engine_.scene().CreateObject("Panels");
  }
  screens_ = std::make_unique<ResourceManager>(ScreenCatalog{
      .startMenu = "StartMenu",
      .menuTemplates =
          {{false, "StartMenu"}, {true, "MainMenu"}, {false, "ChainMenu"}, {false, "OtherMenu"}},
      .panelTemplates =
          {{true, "KeptPanel"}, {false, "FreshPanel"}, {false, "ExitPanel"}, {false, "GhostPanel"}},
  });
  engine_.assets().Add(*screens_);
  // Both subscriptions come before OnBegin, so whatever is announced while the manager begins
  // lands in changes_ too.
  tokens_.push_back(screens_->onMenuChanged.Subscribe(
      [this](const std::string& name) { changes_.push_back("menu " + name); }));
  tokens_.push_back(screens_->onPanelChanged.Subscribe(
      [this](const std::string& name) { changes_.push_back("panel " + name); }));
  screens_->OnBegin();
  return *screens_;
}

std::vector<engine::GameObject*> ScreensFixture::Instances(std::string_view container,
                                                           std::string_view name) {
  std::vector<engine::GameObject*> found;
  engine::GameObject* node = engine_.scene().Find(container);
  if (node == nullptr) return found;
  // A marked node can still hang under its parent, so it is skipped here.
  for (const auto& child : node->children())
    if (child->name() == name && !child->isMarkedForDestruction()) found.push_back(child.get());
  return found;
}

engine::GameObject* ScreensFixture::Instance(std::string_view container, std::string_view name) {
  std::vector<engine::GameObject*> found = Instances(container, name);
  // EXPECT_LE records the failure and goes on; an ASSERT would not compile in a function that
  // returns a value.
  EXPECT_LE(found.size(), 1u) << name << " has more than one instance";
  return found.empty() ? nullptr : found.front();
}

}  // namespace glint::test
