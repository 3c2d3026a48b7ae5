/*
 * Checks which analytics lines the app sends out when its managers announce something. The fixture
 * boots a session and then keeps the platform effects that start with "analytics ". The tests
 * drive the manager singletons and compare the kept lines with exact text, so a missing, extra or
 * differently worded report fails. Because listening starts after boot, whatever boot reports is
 * left out.
 */
#include "analytics/AnalyticsHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AppSession.h"
#include "backend/ServerManager.h"
#include "chains/ChainManager.h"
#include "hunt/ShinyManager.h"
#include "localisation/OptionsManager.h"

namespace {

using glint::test::AppSession;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

void SaveChainOfGame6() {
  // Game 6 and mode 0 are the values that the ChainSaved line must carry.
  glint::ShinyManager::Instance()->ChangeGame(6);
  glint::ShinyManager::Instance()->ChangeMode(0);
  glint::ShinyManager::Instance()->IncreaseChain();
  glint::ChainManager& chains = *glint::ChainManager::Instance();
  chains.EndChain();
  chains.SetChainName("Hunt");
  chains.SaveChain();
}

// A booted app whose analytics effects are kept.
class AnalyticsHelperTest : public ::testing::Test {
 protected:
  AnalyticsHelperTest() {
    session_.Boot();
    effects_ = session_.platform().onEffect.Subscribe([this](const std::string& line) {
      if (line.starts_with("analytics ")) lines_.push_back(line);
    });
  }

  // A build with a store page, so that a rating opens it.
  AppSession session_{std::make_shared<engine::MemoryPreferences>(),
                      glint::AppOptions{.server = {.storePackage = "app.glint.counter"}}};
  std::vector<std::string> lines_;
  // Declared after lines_, so it is destroyed before the list its callback writes to.
  engine::Subscription effects_;
};

TEST_F(AnalyticsHelperTest, EachAnnouncementIsReportedWithItsParameters) {
  struct Case {
    const char* what;
    std::function<void()> action;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"a saved chain", SaveChainOfGame6, R"(analytics ChainSaved {"game":6,"mode":0})"},
      {"a shared chain", [] { glint::ServerManager::Instance()->Share("My hunt", "ChainShare"); },
       R"(analytics Share {"tag":"ChainShare"})"},
      {"a rating", [] { glint::ServerManager::Instance()->RateApp(); }, "analytics Rated {}"},
      {"a link tap",
       [] { glint::OptionsManager::Instance()->OpenURL("https://www.example.com/glint"); },
       R"(analytics SocialMediaClicked {"type":"example/glint"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one app, so the lines of the case before must go first; ElementsAre then
    // demands exactly one line.
    lines_.clear();
    c.action();
    EXPECT_THAT(lines_, ElementsAre(c.line));
  }
}

TEST_F(AnalyticsHelperTest, NothingIsReportedWhileTheOptionIsOff) {
  // ChangeAnalytics is a toggle: this call turns reporting off and the second one turns it on
  // again, which leaves the later rating as the one line kept.
  glint::OptionsManager::Instance()->ChangeAnalytics();
  SaveChainOfGame6();
  glint::ServerManager::Instance()->RateApp();
  EXPECT_THAT(lines_, IsEmpty());
  glint::OptionsManager::Instance()->ChangeAnalytics();
  glint::ServerManager::Instance()->RateApp();
  EXPECT_THAT(lines_, ElementsAre("analytics Rated {}"));
}

}  // namespace
