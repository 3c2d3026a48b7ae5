/*
 * Checks how several hunts share one running place. NewHunt puts the running hunt on the kept list
 * and starts a fresh one, while ResumeHunt and ResumeNextHunt bring a kept one back and keep the
 * one that was running. Count, time, details and undo history have to travel with their hunt, or
 * one hunt's figures would turn up in another. Removing, restoring and bad indexes are tested on
 * the list itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GamesFile.h"
#include "HuntApp.h"
#include "hunt/ShinyManager.h"
#include "hunt/UndoHistory.h"
#include "kept/KeptHunts.h"
#include "timer/TimeManager.h"

namespace {

using glint::KeptHunt;
using glint::KeptHunts;
using glint::test::HuntApp;
using glint::test::ThreeGames;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

KeptHunts& Kept() { return *KeptHunts::Instance(); }
glint::UndoHistory& History() { return *glint::UndoHistory::Instance(); }

// Where the running hunt stands: game, method and count.
std::string Running(glint::ShinyManager& hunt) {
  return std::to_string(hunt.gameSelected()) + "/" + std::to_string(hunt.modeSelected()) + " at " +
         std::to_string(hunt.chain());
}

TEST(KeptHuntsTest, ANewHuntKeepsTheRunningOneAndStartsFreshOnItsGameAndMethod) {
  HuntApp app(ThreeGames());
  app.Select(1, 1);
  app.hunt().ChangeShinyCharmValue();
  app.hunt().ChangeChainValue("25");
  app.hunt().SetTargetName("Eevee");
  app.hunt().ChangeCustomOdds("512");
  // Sets the timer to an hour outright, so the test has a time to keep without waiting for it.
  glint::TimeManager::Instance()->ContinueFrom(3600);
  Kept().NewHunt();
  ASSERT_EQ(Kept().hunts().size(), 1u);
  const KeptHunt& kept = Kept().hunts()[0];
  EXPECT_EQ(kept.game, 1);
  EXPECT_EQ(kept.mode, 1);
  EXPECT_TRUE(kept.shinyCharm);
  EXPECT_EQ(kept.chain, 25);
  EXPECT_EQ(kept.seconds, 3600);
  EXPECT_EQ(kept.details.targetName, "Eevee");
  // The fresh hunt stays on game 1 and method 1 with the charm and the custom odds, but its count,
  // target name and time start over.
  EXPECT_EQ(Running(app.hunt()), "1/1 at 0");
  EXPECT_TRUE(app.hunt().shinyCharm());
  EXPECT_EQ(app.hunt().details().targetName, "");
  EXPECT_EQ(app.hunt().details().customOdds, 512);
  EXPECT_EQ(glint::TimeManager::Instance()->timePassed(), 0);
}

TEST(KeptHuntsTest, TheNextHuntVisitsEveryKeptHuntInTurnEachAsItWasLeft) {
  HuntApp app(ThreeGames());
  app.Select(0, 0);
  app.hunt().ChangeChainValue("10");
  Kept().NewHunt();
  app.Select(1, 1);
  app.hunt().ChangeChainValue("20");
  Kept().NewHunt();
  app.Select(2, 0);
  app.hunt().ChangeChainValue("30");
  std::vector<std::string> seen{Running(app.hunt())};
  // With two hunts kept and one running, three presses make a full round and end on the hunt that
  // ran first. Each press keeps the hunt it leaves, so the list still holds two.
  for (int press = 0; press < 3; ++press) {
    Kept().ResumeNextHunt();
    seen.push_back(Running(app.hunt()));
  }
  EXPECT_THAT(seen, ElementsAre("2/0 at 30", "0/0 at 10", "1/1 at 20", "2/0 at 30"));
  EXPECT_EQ(Kept().hunts().size(), 2u);
}

TEST(KeptHuntsTest, EachHuntTakesItsUndoHistoryWithIt) {
  HuntApp app(ThreeGames());
  app.hunt().ChangeChainValue("5");
  app.hunt().IncreaseChain();
  Kept().NewHunt();
  EXPECT_FALSE(History().canUndo()) << "a fresh hunt has nothing to take back";
  app.hunt().ChangeChainValue("40");
  // Brings back the first hunt, which went 0, 5, 6, and keeps the second, which went 0, 40. One
  // undo in each must therefore give 5 and 0.
  Kept().ResumeHunt(0);
  EXPECT_EQ(app.hunt().chain(), 6);
  History().Undo();
  EXPECT_EQ(app.hunt().chain(), 5);
  // Index 0 is now the other hunt, since just one is kept at a time here.
  Kept().ResumeHunt(0);
  EXPECT_EQ(app.hunt().chain(), 40);
  History().Undo();
  EXPECT_EQ(app.hunt().chain(), 0);
  EXPECT_FALSE(History().canUndo());
}

TEST(KeptHuntsTest, ARemovedHuntComesBackInItsPlaceAndOutOfRangeIsRefused) {
  HuntApp app(ThreeGames());
  // Each round adds its hunt at the end, so the counts 1, 2 and 3 lie at indexes 0, 1 and 2.
  for (const char* count : {"1", "2", "3"}) {
    app.hunt().ChangeChainValue(count);
    Kept().NewHunt();
  }
  int removals = 0;
  engine::Subscription removed = Kept().onHuntRemoved.Subscribe([&removals] { ++removals; });
  Kept().RemoveHunt(1);
  EXPECT_EQ(removals, 1);
  EXPECT_THAT(Kept().hunts(), ElementsAre(Field(&KeptHunt::chain, 1), Field(&KeptHunt::chain, 3)));
  Kept().RestoreRemovedHunt();
  EXPECT_THAT(Kept().hunts(), ElementsAre(Field(&KeptHunt::chain, 1), Field(&KeptHunt::chain, 2),
                                          Field(&KeptHunt::chain, 3)));
  // With three hunts kept, 3 is the first index out of range. Both calls leave the list alone and
  // report one error each.
  Kept().RemoveHunt(7);
  Kept().ResumeHunt(3);
  EXPECT_EQ(Kept().hunts().size(), 3u);
  EXPECT_EQ(app.errors().size(), 2u);
}

TEST(KeptHuntsTest, NoKeptHuntLeavesTheRunningOneAsItIs) {
  HuntApp app(ThreeGames());
  app.hunt().ChangeChainValue("9");
  Kept().ResumeNextHunt();
  EXPECT_EQ(app.hunt().chain(), 9);
  EXPECT_THAT(Kept().hunts(), IsEmpty());
}

}  // namespace
