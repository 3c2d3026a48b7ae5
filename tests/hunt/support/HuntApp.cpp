#include "HuntApp.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace glint::test {

namespace {
// Everything the app reads besides the games comes from the shipped content, so these tests
// see only the games file they write.
void LinkShippedContentExceptGames(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(GLINT_CONTENT_DIR)) {
    if (entry.path().filename() == "games.json") continue;
    std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
  }
}
}  // namespace

HuntApp::HuntApp(const std::string& gamesFileText) {
  LinkShippedContentExceptGames(content_.path());
  content_.Write("games.json", gamesFileText);
  app_ = std::make_unique<App>(platform_, AppOptions{.contentDir = content_.path()});
  logSubscription_ = app_->engine().log().onMessage.Subscribe(
      [this](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Error) errors_.push_back(text);
      });
  app_->RunFrame();
}

void HuntApp::Select(int gameID, int modeID) {
  hunt().ChangeGame(gameID);
  hunt().ChangeMode(modeID);
  ASSERT_EQ(hunt().gameSelected(), gameID);
  ASSERT_EQ(hunt().modeSelected(), modeID);
}

}  // namespace glint::test
