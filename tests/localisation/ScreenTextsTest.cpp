/*
 * Boots the app headless, opens the catalogue's menus and then its panels, and gathers error lines
 * from the log. A text that is not found logs an error, so an empty list at the end means that the
 * lookups succeeded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenCatalog.h"
#include "headless/HeadlessPlatform.h"

namespace {

using ::testing::IsEmpty;

// Every screen of the catalogue that has a template, opened in the booted app, finds each of
// its texts in the default table.
TEST(ScreenTextsTest, EveryOpenedScreenFindsEachOfItsTexts) {
  headless::HeadlessPlatform platform;
  glint::App app(platform);
  std::vector<std::string> problems;
  // Subscribed before the first frame runs, so errors during the boot count as well.
  engine::Subscription token =
      app.engine().log().onMessage.Subscribe([&](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Error) problems.push_back(text);
      });
  app.RunFor(1.0);
  glint::ResourceManager& screens = *glint::ResourceManager::Instance();
  const glint::ScreenCatalog catalog = glint::ScreenCatalog::Authored();
  std::vector<std::string> opened;
  for (const glint::ObjectInfo& menu : catalog.menuTemplates) {
    if (!app.engine().scene().HasTemplate(menu.obj)) continue;
    screens.LoadMenu(menu.obj);
    // Gives the screen's labels frames in which to start and look up their texts.
    app.RunFrames(2);
    opened.push_back(menu.obj);
  }
  for (const glint::ObjectInfo& panel : catalog.panelTemplates) {
    if (!app.engine().scene().HasTemplate(panel.obj)) continue;
    screens.LoadPanel(panel.obj);
    app.RunFrames(2);
    opened.push_back(panel.obj);
  }
  // Without this lower bound, a run that skipped all screens for lack of templates would pass.
  EXPECT_GE(opened.size(), 3u) << "the loading screen, the main menu and the exit panel";
  EXPECT_THAT(problems, IsEmpty());
}

}  // namespace
