#include "backend/PrivacyGate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "App.h"
#include "TempFolder.h"
#include "backend/ServerManager.h"
#include "engine/MemoryPreferences.h"
#include "frame/Manager.h"
#include "frame/ResourceManager.h"
#include "headless/HeadlessPlatform.h"
#include "persistence/DataManager.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kConsentKey = "DA98U3289FJA0AEDF";
// Long past the 0.6 s that boot takes once nothing holds it.
constexpr double kLongWait = 3.0;

// An app on a device whose store starts as given, with every change of the current panel kept.
// Its backend is the embedded one, so a fresh device's first sign-in succeeds.
class PrivacyGateTest : public ::testing::Test {
 protected:
  void Start() {
    platform_.deviceFacts().persistentDataPath = dataFolder_.path().string();
    app_ = std::make_unique<glint::App>(
        platform_, glint::AppOptions{.backend = {service_client::BackendKind::Embedded, {}}});
    panelToken_ = screens().onPanelChanged.Subscribe(
        [this](const std::string& name) { panelChanges_.push_back(name); });
  }

  glint::ResourceManager& screens() { return *glint::ResourceManager::Instance(); }
  glint::ServerManager& server() { return *glint::ServerManager::Instance(); }

  glint::test::TempFolder dataFolder_;
  std::shared_ptr<engine::MemoryPreferences> store_ = std::make_shared<engine::MemoryPreferences>();
  headless::HeadlessPlatform platform_{store_};
  std::unique_ptr<glint::App> app_;
  std::vector<std::string> panelChanges_;
  engine::Subscription panelToken_;
};

TEST_F(PrivacyGateTest, AFreshDeviceWaitsOnThePrivacyPanelUntilTheUserAccepts) {
  Start();
  app_->RunFor(kLongWait);
  EXPECT_EQ(screens().GetCurrentPanel(), "PrivacyPanel");
  EXPECT_EQ(screens().GetCurrentMenu(), "LoadingMenu");
  EXPECT_EQ(glint::Manager::loadValue(), 0.0f);
  EXPECT_FALSE(glint::DataManager::Instance()->canSave);

  server().AcceptPrivacyPolicy();
  app_->RunFrames(1);
  EXPECT_EQ(screens().GetCurrentPanel(), "");
  EXPECT_EQ(store_->GetInt(kConsentKey), 1);
  app_->RunFor(kLongWait);
  EXPECT_EQ(screens().GetCurrentMenu(), "MainMenu");
  EXPECT_TRUE(glint::DataManager::Instance()->canSave);
}

TEST_F(PrivacyGateTest, TheBackKeyCannotLeaveTheBootWithoutConsent) {
  Start();
  app_->RunFrames(2);
  panelChanges_.clear();
  platform_.QueueBackKey();
  app_->RunFrames(2);
  // Closed by the back key, shown again by the boot in the same frame.
  EXPECT_THAT(panelChanges_, ElementsAre("", "PrivacyPanel"));
  EXPECT_EQ(screens().GetCurrentPanel(), "PrivacyPanel");
  EXPECT_EQ(glint::Manager::loadValue(), 0.0f);
}

// "Read the policy" shows the policy's own page, which stays until it is left; the question
// then comes back, as the boot still waits for an answer.
TEST_F(PrivacyGateTest, ThePolicyIsReadBeforeConsentOnItsOwnPage) {
  Start();
  app_->RunFrames(2);
  server().ShowPrivacyPolicy();
  app_->RunFor(1.0);
  EXPECT_EQ(screens().GetCurrentPanel(), "PolicyPanel");
  EXPECT_TRUE(platform_.openedUrls().empty());
  platform_.QueueBackKey();
  app_->RunFrames(2);
  EXPECT_EQ(screens().GetCurrentPanel(), "PrivacyPanel");
  EXPECT_EQ(glint::Manager::loadValue(), 0.0f);
}

TEST_F(PrivacyGateTest, ADeviceThatAcceptedBeforeNeverSeesThePanel) {
  store_->SetInt(kConsentKey, 1);
  Start();
  app_->RunFor(kLongWait);
  EXPECT_THAT(panelChanges_, IsEmpty());
  EXPECT_EQ(screens().GetCurrentMenu(), "MainMenu");
}

}  // namespace
