/*
 * Checks the details that go with a hunt: its phases, target name, notes and custom odds. AddPhase
 * moves the running count into the list of phases and starts the counter again, so the total has
 * to be the ended phases plus the current count. The tests also follow those details through undo
 * and through SaveChain, which hands them to the saved chain and clears most of them for the next
 * hunt.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GamesFile.h"
#include "HuntApp.h"
#include "HuntJournal.h"
#include "chains/ChainManager.h"
#include "hunt/PhaseText.h"
#include "hunt/ShinyManager.h"
#include "hunt/UndoHistory.h"

namespace {

using glint::HuntDetails;
using glint::PhaseData;
using glint::test::HuntApp;
using glint::test::HuntJournal;
using glint::test::ThreeGames;
using ::testing::ElementsAre;
using ::testing::Field;

TEST(HuntDetailsTest, APhaseKeepsItsCountAndTheCounterStartsAgainThroughItsOperation) {
  HuntApp app(ThreeGames());
  app.hunt().ChangeChainValue("120");
  // Starts listening after the count is typed, so the one entry expected is the reset that
  // AddPhase causes.
  HuntJournal journal(app.hunt());
  app.hunt().AddPhase("Zubat", "3/1/26 10:00 AM");
  EXPECT_EQ(app.hunt().chain(), 0);
  EXPECT_THAT(journal.entries, ElementsAre("chain 0"));
  app.hunt().ChangeChainValue("35");
  app.hunt().AddPhase("", "3/1/26 10:00 AM");
  app.hunt().ChangeChainValue("7");
  const HuntDetails& details = app.hunt().details();
  EXPECT_THAT(details.phases, ElementsAre(Field(&PhaseData::ch, 120), Field(&PhaseData::ch, 35)));
  EXPECT_EQ(details.phases[0].n, "Zubat");
  EXPECT_EQ(details.phases[0].d, "3/1/26 10:00 AM");
  // Two phases have ended, so the third is running, and the total is 120 + 35 + 7 = 162.
  EXPECT_EQ(details.phaseNumber(), 3);
  EXPECT_EQ(details.TotalEncounters(app.hunt().chain()), 162);
  EXPECT_EQ(glint::PhaseText("Phase *phase* · *total* in all", details, app.hunt().chain()),
            "Phase 3 · 162 in all");
}

TEST(HuntDetailsTest, NoPhaseIsKeptAtZeroAndAnEndedPhaseIsNotUndoneIntoTheNext) {
  HuntApp app(ThreeGames());
  // The counter is still 0 here, so there is nothing to keep and the call adds no phase.
  app.hunt().AddPhase("nothing met", "3/1/26 10:00 AM");
  EXPECT_TRUE(app.hunt().details().phases.empty());
  app.hunt().ChangeChainValue("40");
  app.hunt().AddPhase("", "3/1/26 10:00 AM");
  glint::UndoHistory& history = *glint::UndoHistory::Instance();
  EXPECT_FALSE(history.canUndo()) << "an undo would count the phase twice";
  app.hunt().IncreaseChain();
  // Takes back the single step made since the phase ended. Going further, to 40, would count those
  // encounters in the phase and in the counter, 80 in all.
  history.Undo();
  EXPECT_EQ(app.hunt().chain(), 0);
  EXPECT_EQ(app.hunt().details().TotalEncounters(app.hunt().chain()), 40);
}

TEST(HuntDetailsTest, ASavedChainCarriesTheDetailsAndTheNextHuntKeepsOnlyTheCustomOdds) {
  HuntApp app(ThreeGames());
  app.hunt().SetTargetName("Ditto");
  app.hunt().SetHuntNotes("Route 3\nsave file B");
  app.hunt().ChangeCustomOdds("683");
  app.hunt().ChangeChainValue("50");
  app.hunt().AddPhase("Zubat", "3/1/26 10:00 AM");
  app.hunt().ChangeChainValue("20");
  glint::ChainManager& chains = *glint::ChainManager::Instance();
  chains.SetChainName("Ditto run");
  chains.SaveChain();
  ASSERT_EQ(chains.GetChains().size(), 1u);
  // A reference into the saved chain, so it holds only while that chain stays in the list.
  const HuntDetails& saved = chains.GetChains().back()->details();
  EXPECT_EQ(saved.targetName, "Ditto");
  EXPECT_EQ(saved.huntNotes, "Route 3\nsave file B");
  EXPECT_EQ(saved.customOdds, 683);
  ASSERT_EQ(saved.phases.size(), 1u);
  EXPECT_EQ(saved.phases[0].ch, 50);
  // The saved count is that of the last phase alone; the 50 before it stay in the phases.
  EXPECT_EQ(chains.GetChains().back()->chain(), 20);
  // The record keeps them too.
  EXPECT_EQ(chains.Record().chains.back().hd, saved);
  // SaveChain has already begun the next hunt, so this reads the running details, not the saved
  // ones.
  const HuntDetails& next = app.hunt().details();
  EXPECT_EQ(next.targetName, "");
  EXPECT_EQ(next.huntNotes, "");
  EXPECT_TRUE(next.phases.empty());
  EXPECT_EQ(next.customOdds, 683);
}

}  // namespace
