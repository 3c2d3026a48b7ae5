#include "HuntApp.h"

#include <gtest/gtest.h>

namespace glint::test {

HuntApp::HuntApp(const std::string& gamesFileText) {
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
