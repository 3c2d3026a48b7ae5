/*
 * Runs two app sessions one after the other over a single in-memory store, so that what the second
 * one shows can only have come from what the first one saved. The first test fills the hunt, its
 * details, the count switch and a kept hunt, quits, and checks them all after the next boot. The
 * second starts from a hunt record with no details member and checks that it reads with fresh
 * values and is saved again without one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AppSession.h"
#include "engine/MemoryPreferences.h"
#include "hunt/CounterLimit.h"
#include "hunt/ShinyManager.h"
#include "kept/KeptHunts.h"
#include "timer/TimeManager.h"

namespace {

using glint::CounterLimit;
using glint::KeptHunts;
using glint::ShinyManager;
using glint::TimeManager;
using glint::test::AppSession;
using ::testing::HasSubstr;
using ::testing::Not;

// The switch, a count past 9,999, a hunt's details and a kept hunt, each in a record of its
// own or as a member written only when used, come back after a restart.
TEST(HuntExtrasRestartTest, TheSwitchTheDetailsAndTheKeptHuntsOutliveARestart) {
  auto store = std::make_shared<engine::MemoryPreferences>();
  {
    AppSession first(store);
    first.Boot();
    ShinyManager& hunt = *ShinyManager::Instance();
    hunt.ChangeChainValue("42");
    KeptHunts::Instance()->NewHunt();
    // The switch goes on before 12345 is entered, because that count lies past 9,999; with it on,
    // counterTop() equals kCounterMaxPastLimit.
    CounterLimit::Instance()->ChangeCountPastLimit();
    hunt.ChangeChainValue("500");
    // The phase takes the count standing now, 500, so it still reads 500 after the chain moves on
    // to 12345.
    hunt.AddPhase("Zubat", "3/1/26 10:00 AM");
    hunt.ChangeChainValue("12345");
    hunt.SetTargetName("Ditto");
    hunt.SetHuntNotes("Route 3");
    hunt.ChangeCustomOdds("683");
    first.Quit();
  }
  AppSession second(store);
  second.Boot();
  const ShinyManager& hunt = *ShinyManager::Instance();
  EXPECT_TRUE(CounterLimit::Instance()->countPastLimit());
  EXPECT_EQ(hunt.counterTop(), ShinyManager::kCounterMaxPastLimit);
  EXPECT_EQ(hunt.chain(), 12345);
  EXPECT_EQ(hunt.details().targetName, "Ditto");
  EXPECT_EQ(hunt.details().huntNotes, "Route 3");
  EXPECT_EQ(hunt.details().customOdds, 683);
  ASSERT_EQ(hunt.details().phases.size(), 1u);
  EXPECT_EQ(hunt.details().phases[0].ch, 500);
  ASSERT_EQ(KeptHunts::Instance()->hunts().size(), 1u);
  EXPECT_EQ(KeptHunts::Instance()->hunts()[0].chain, 42);
  KeptHunts::Instance()->ResumeNextHunt();
  // The hunt of 42 was set aside before "Ditto" was entered, so resuming it brings back an empty
  // target name.
  EXPECT_EQ(hunt.chain(), 42);
  EXPECT_EQ(hunt.details().targetName, "");
}

TEST(HuntExtrasRestartTest, AStoreOfAnOlderVersionReadsWithTheSwitchOffAndNoKeptHunts) {
  auto store = std::make_shared<engine::MemoryPreferences>();
  store->SetString(ShinyManager::UserData::key,
                   R"({"gameSelected":1,"modeSelected":0,"shinyCharm":false,"chain":77,)"
                   R"("view1":true,"percent":false})");
  AppSession session(store);
  session.Boot();
  EXPECT_FALSE(CounterLimit::Instance()->countPastLimit());
  EXPECT_EQ(ShinyManager::Instance()->chain(), 77);
  EXPECT_EQ(ShinyManager::Instance()->details(), glint::HuntDetails{});
  EXPECT_TRUE(KeptHunts::Instance()->hunts().empty());
  session.Quit();
  // Nothing new was used, so the hunt's record is written as before.
  EXPECT_THAT(store->GetString(ShinyManager::UserData::key).value_or(""),
              Not(HasSubstr("details")));
}

}  // namespace
