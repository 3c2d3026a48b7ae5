/*
 * Starts the whole app on an in-memory store that already holds a hunt record and checks what
 * ShinyManager reports afterwards. BootWith plants the record text, builds a session on the store,
 * subscribes to the manager's events and only then boots, so events fired by loading are counted.
 * The tests then read the state through hunt(), and some take one counter step to see when limits
 * are applied. Between them they cover numbers outside the counter's range, absent members and
 * selections that point at no existing game or method.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppSession.h"
#include "engine/MemoryPreferences.h"
#include "hunt/ShinyManager.h"

namespace {

using glint::ShinyManager;
using glint::test::AppSession;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kHuntKey = "ShinyManager+UserData";

// A session whose store holds the given hunt record, booted, with every hunt event counted.
class HuntRecordTest : public ::testing::Test {
 protected:
  // Can be called several times in one test, as the loops below do; each call starts from an empty
  // store, so nothing carries over from the previous record.
  void BootWith(const std::string& recordText) {
    // One app at a time: the previous one goes first.
    tokens_.clear();
    session_.reset();
    events_ = 0;
    auto store = std::make_shared<engine::MemoryPreferences>();
    // Stored before the session exists, so the app finds the record whenever it reads it during
    // start-up.
    store->SetString(kHuntKey, recordText);
    session_ = std::make_unique<AppSession>(store);
    ShinyManager& hunt = *ShinyManager::Instance();
    // The subscriptions have to come before Boot, or an event fired while loading would go
    // uncounted and the check for zero events would prove nothing.
    tokens_.push_back(hunt.onGameChanged.Subscribe([this](const glint::Game*) { ++events_; }));
    tokens_.push_back(hunt.onModeChanged.Subscribe([this](const glint::Mode*) { ++events_; }));
    tokens_.push_back(hunt.onChainChanged.Subscribe([this](int) { ++events_; }));
    tokens_.push_back(hunt.onShinyCharmChanged.Subscribe([this](bool) { ++events_; }));
    tokens_.push_back(hunt.onProbabilityChanged.Subscribe([this](int) { ++events_; }));
    session_->Boot();
  }
  const ShinyManager& hunt() const { return *ShinyManager::Instance(); }

  std::unique_ptr<AppSession> session_;
  // Declared after session_, so it is destroyed first and the handlers, which capture this, are
  // released while the session is still there.
  engine::Subscriptions tokens_;
  int events_ = 0;
};

TEST_F(HuntRecordTest, LoadingWritesTheFieldsWithoutEventsOrClamping) {
  BootWith(R"({"gameSelected":3,"modeSelected":4,"shinyCharm":true,"chain":12000,)"
           R"("view1":false,"percent":true})");
  EXPECT_EQ(hunt().gameSelected(), 3);
  EXPECT_EQ(hunt().modeSelected(), 4);
  EXPECT_TRUE(hunt().shinyCharm());
  EXPECT_EQ(hunt().chain(), 12000);
  EXPECT_FALSE(hunt().inView1());
  EXPECT_TRUE(hunt().showPercentage());
  EXPECT_EQ(events_, 0);
  // The first counter operation clamps the loaded value.
  ShinyManager::Instance()->IncreaseChain();
  // The stored 12000 was shown as it stood until this step, which brings it down to the upper
  // limit of 9999.
  EXPECT_EQ(hunt().chain(), 9999);
}

TEST_F(HuntRecordTest, AStepFromALoadedCounterAtThe32BitLimitsIsClampedNotWrapped) {
  struct Case {
    const char* stored;
    void (ShinyManager::*step)();
    int shown;
  };
  // The steps go outwards from the ends of int. A wrapped 2147483647 + 1 would be negative and
  // clamp to 0 instead of 9999; a wrapped -2147483648 - 1 would be a large positive number and
  // clamp to 9999 instead of 0.
  for (const Case& c : {Case{"2147483647", &ShinyManager::IncreaseChain, 9999},
                        Case{"-2147483648", &ShinyManager::DecreaseChain, 0}}) {
    BootWith(std::string(R"({"chain":)") + c.stored + "}");
    (ShinyManager::Instance()->*c.step)();
    EXPECT_EQ(hunt().chain(), c.shown) << c.stored;
  }
}

TEST_F(HuntRecordTest, AnOlderRecordWithoutTheViewsKeepsTheirDefaults) {
  BootWith(R"({"gameSelected":2,"modeSelected":1,"chain":5})");
  EXPECT_EQ(hunt().gameSelected(), 2);
  EXPECT_EQ(hunt().modeSelected(), 1);
  EXPECT_EQ(hunt().chain(), 5);
  // This default is true, so a reader that filled absent members with zeros would fail here, while
  // the two checks below would not notice.
  EXPECT_TRUE(hunt().inView1());
  EXPECT_FALSE(hunt().showPercentage());
  EXPECT_FALSE(hunt().shinyCharm());
}

TEST_F(HuntRecordTest, ASelectionThatNoLongerExistsFallsBackToTheFirstGameAndMethod) {
  // One bad half is enough to reset both: game 99 comes with a usable method 1, and methods 7 and
  // -1 come with a usable game 1. The counter of 8 is kept in each case.
  for (const char* stored : {R"({"gameSelected":99,"modeSelected":1,"chain":8})",
                             R"({"gameSelected":1,"modeSelected":7,"chain":8})",
                             R"({"gameSelected":1,"modeSelected":-1,"chain":8})"}) {
    BootWith(stored);
    EXPECT_EQ(hunt().gameSelected(), 0) << stored;
    EXPECT_EQ(hunt().modeSelected(), 0) << stored;
    EXPECT_EQ(hunt().chain(), 8) << stored;
    // ElementsAre with one matcher also requires that there is exactly one warning, even though
    // two values are reset.
    EXPECT_THAT(session_->Lines(engine::LogLevel::Warning), ElementsAre(HasSubstr("ya no existe")))
        << stored;
  }
}

TEST_F(HuntRecordTest, AnExistingSelectionIsKeptWithoutAWarning) {
  BootWith(R"({"gameSelected":1,"modeSelected":2})");
  EXPECT_EQ(hunt().gameSelected(), 1);
  EXPECT_EQ(hunt().modeSelected(), 2);
  EXPECT_THAT(session_->Lines(engine::LogLevel::Warning), IsEmpty());
}

}  // namespace
