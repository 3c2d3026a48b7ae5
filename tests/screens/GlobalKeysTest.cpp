/*
 * Runs the app on a fake platform that records requests to catch keys for other windows, then
 * moves the window focus, the text field focus and the switch and compares what was asked for.
 * Start is left to the tests, so that one can set a refusal first. The tests that switch the keys
 * on note the request count afterwards and look only at what follows.
 */
#include "hunt/GlobalKeys.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App.h"
#include "ConsentedDevice.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "headless/HeadlessPlatform.h"

namespace {

using glint::GlobalKeys;

// A platform that catches keys for other windows, or refuses to, and keeps every request.
class CatchingPlatform : public headless::HeadlessPlatform {
 public:
  // Returns nothing on success and the reason on failure. An empty list lets the keys go, and that
  // succeeds even with a refusal set.
  std::optional<std::string> CatchKeysElsewhere(const std::vector<std::string>& keys) override {
    requests.push_back(keys);
    if (keys.empty() || !refusal) return std::nullopt;
    return refusal;
  }

  std::vector<std::vector<std::string>> requests;
  std::optional<std::string> refusal;
};

class GlobalKeysTest : public ::testing::Test {
 protected:
  void Start() {
    glint::test::MakeReturningDevice(platform_.preferences());
    app_ = std::make_unique<glint::App>(platform_);
    app_->RunFor(1.0);
  }
  void Focus(bool focused) {
    platform_.QueueNotice(focused ? engine::AppNotice::FocusGained : engine::AppNotice::FocusLost);
    app_->RunFrames(2);
  }
  static GlobalKeys& keys() { return *GlobalKeys::Instance(); }
  // The requests after the switch's own probe: what was caught or let go as the focus moved.
  std::vector<std::vector<std::string>> Since(std::size_t from) const {
    // The start must not exceed the number of requests so far, or the range would begin past the
    // end.
    return {platform_.requests.begin() + static_cast<std::ptrdiff_t>(from),
            platform_.requests.end()};
  }

  // Declared before the app, which is built on it, so that it is destroyed after the app.
  CatchingPlatform platform_;
  std::unique_ptr<glint::App> app_;
};

const std::vector<std::string> kCountKeys = {"space", "enter", "plus", "up", "minus", "down"};

TEST_F(GlobalKeysTest, OffUntilSwitchedOnAndThenCaughtOnlyWithoutTheFocus) {
  Start();
  EXPECT_FALSE(keys().enabled());
  Focus(false);
  EXPECT_TRUE(platform_.requests.empty()) << "caught while switched off";

  Focus(true);
  keys().ChangeGlobalKeys();
  ASSERT_TRUE(keys().enabled());
  const std::size_t probed = platform_.requests.size();
  app_->RunFrames(2);
  EXPECT_TRUE(Since(probed).empty()) << "caught while this window has the focus";
  Focus(false);
  // The plain count keys only; the undo keys keep their modifiers and stay with this window.
  EXPECT_EQ(Since(probed), std::vector<std::vector<std::string>>{kCountKeys});
  Focus(true);
  EXPECT_EQ(Since(probed).back(), std::vector<std::string>{});
  keys().ChangeGlobalKeys();
  Focus(false);
  // Still two: one catch and one empty list from before the switch went off.
  EXPECT_EQ(Since(probed).size(), 2u) << "caught after being switched off";
}

TEST_F(GlobalKeysTest, NeverCaughtWhileATextFieldHasTheFocus) {
  Start();
  keys().ChangeGlobalKeys();
  const std::size_t probed = platform_.requests.size();
  auto& field = app_->engine().scene().CreateObject("Field").AddComponent<engine::ui::InputField>();
  app_->engine().ui().events().Focus(&field);
  Focus(false);
  EXPECT_TRUE(Since(probed).empty());
  // The window is still without the focus here, so leaving the field is enough to have the keys
  // caught on the next frame.
  app_->engine().ui().events().Focus(nullptr);
  app_->RunFrames(1);
  EXPECT_EQ(Since(probed), std::vector<std::vector<std::string>>{kCountKeys});
}

TEST_F(GlobalKeysTest, ASessionThatCannotSaysSoAndTheSwitchStaysOff) {
  // Set before Start, so the refusal is in place whenever the app first asks.
  platform_.refusal = "this session does not let a program catch keys for other windows";
  Start();
  keys().ChangeGlobalKeys();
  EXPECT_FALSE(keys().enabled());
  EXPECT_EQ(keys().unavailable(), *platform_.refusal);
}

}  // namespace
