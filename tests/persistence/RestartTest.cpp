/*
 * Runs several app sessions one after another on the same stored data, as restarts of the app
 * would. The first test fills a store on disk, quits, starts a second app on the same folder and
 * compares what it shows with values copied before the quit. The second test plants chain records
 * that cannot be read whole and follows where their original text is kept while later sessions
 * save over the main key. The managers are reached through Instance(), so one session has to end
 * before the next one starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppSession.h"
#include "KeptAt.h"
#include "RecordingPreferences.h"
#include "TempFolder.h"
#include "chains/ChainManager.h"
#include "hunt/ShinyManager.h"
#include "sqlite/PreferencesStore.h"
#include "timer/TimeManager.h"

namespace {

using glint::ChainManager;
using glint::ShinyManager;
using glint::TimeManager;
using glint::test::AppSession;
using glint::test::KeptAt;
using ::testing::IsEmpty;
using ::testing::Optional;

// A copy by value of what a saved chain shows, so that it can outlive the app it came from and be
// compared with the chains of the next one. The defaulted comparison covers all six members.
struct SavedChain {
  std::string name, date, time;
  int chain, game, mode;
  bool operator==(const SavedChain&) const = default;
};

std::vector<SavedChain> Snapshot(const ChainManager& chains) {
  std::vector<SavedChain> saved;
  for (const auto& chain : chains.GetChains())
    saved.push_back({chain->name(), chain->date(), chain->time(), chain->chain(), chain->game(),
                     chain->mode()});
  return saved;
}

// Sets the counter before letting time pass and names the chain before saving it, so each saved
// chain has its own count, duration and name.
void SaveChain(const std::string& name, const std::string& count, double seconds,
               AppSession& session) {
  ShinyManager::Instance()->ChangeChainValue(count);
  session.app().RunFor(seconds);
  ChainManager::Instance()->SetChainName(name);
  ChainManager::Instance()->SaveChain();
}

TEST(RestartTest, ASecondAppOnTheSameStoreBringsEverythingBackAndWritesNothingWhileLoading) {
  glint::test::TempFolder folder;
  std::vector<SavedChain> chainsAtQuit;
  // Declared outside the block, as are the chains, because the first app has to be gone before the
  // second one starts.
  int durationAtQuit = 0;
  {
    AppSession first(sqlite::OpenPreferencesStore(folder.path()));
    first.Boot();
    ShinyManager& hunt = *ShinyManager::Instance();
    hunt.ChangeGame(1);
    hunt.ChangeMode(2);
    SaveChain("Morning \"run\"", "12", 2.0, first);
    SaveChain("Night", "345", 1.0, first);
    // Changed after the last chain was saved, so these values reach the store through the app's
    // own saving of its state and not through a chain.
    hunt.ChangeChainValue("40");
    hunt.IncreasePP();
    hunt.ChangeShinyCharmValue();
    hunt.ChangeView();
    hunt.ChangeProbabilityView();
    first.app().RunFor(3.0);
    durationAtQuit = TimeManager::Instance()->timePassed();
    chainsAtQuit = Snapshot(*ChainManager::Instance());
    first.Quit();
  }
  // The app ran for 2 + 1 + 3 = 6 seconds, but the timer shows 3: the time spent on the two saved
  // chains is not part of the running one.
  ASSERT_EQ(durationAtQuit, 3);
  ASSERT_EQ(chainsAtQuit.size(), 2u);

  // The wrapper goes around a newly opened store, so its journal covers the second app alone.
  auto store = std::make_shared<glint::test::RecordingPreferences>(
      sqlite::OpenPreferencesStore(folder.path()));
  AppSession second(store);
  second.Boot();

  const ShinyManager& hunt = *ShinyManager::Instance();
  EXPECT_EQ(hunt.gameSelected(), 1);
  EXPECT_EQ(hunt.modeSelected(), 2);
  EXPECT_EQ(hunt.chain(), 40);
  // This counter was raised before quitting and is back at zero: it is not carried over a restart.
  EXPECT_EQ(hunt.pp(), 0);
  EXPECT_TRUE(hunt.shinyCharm());
  EXPECT_FALSE(hunt.inView1());
  EXPECT_TRUE(hunt.showPercentage());
  EXPECT_EQ(TimeManager::Instance()->timePassed(), durationAtQuit);
  EXPECT_TRUE(TimeManager::Instance()->isCounting());
  EXPECT_EQ(Snapshot(*ChainManager::Instance()), chainsAtQuit);
  EXPECT_EQ(ChainManager::Instance()->numChainsTotal(), 2);
  // Record keys contain "+UserData", so only writes of records are barred here; other journal
  // entries are allowed. The check comes before the session ends, as quitting is a time for
  // saving.
  for (const std::string& entry : store->journal)
    EXPECT_EQ(entry.find("+UserData"), std::string::npos) << entry << " written while loading";
  EXPECT_THAT(second.Lines(engine::LogLevel::Warning), IsEmpty());
}

// Boots an app on the store, quits it and returns where its one unreadable record text is kept.
std::string StartAndQuit(const std::shared_ptr<engine::Preferences>& store) {
  // A full run of the app: booting reads the record and quitting saves over it. An empty result
  // means that the run reported no kept text.
  AppSession session(store);
  session.Boot();
  session.Quit();
  return KeptAt(session.Lines(engine::LogLevel::Error));
}

// A start on a damaged record drops the bad chain and later saves the rest under the same key, so
// the original text would be lost unless it were first copied to a side key. The test follows
// those side keys over several starts.
TEST(RestartTest, EveryDistinctUnreadableTextOutlivesLaterGoodSavesAndOtherBadStarts) {
  glint::test::TempFolder folder;
  const std::shared_ptr<engine::Preferences> store = sqlite::OpenPreferencesStore(folder.path());
  const std::string key(ChainManager::UserData::key);
  // The count 4294967296 is past the 32-bit range, so chain "b" cannot be read while "a" can. The
  // second text does the same below the range, with other names, to be a distinct text.
  const std::string first = R"({"chains":[{"n":"a"},{"n":"b","ch":4294967296}],"numChains":2})";
  const std::string second = R"({"chains":[{"n":"c"},{"n":"d","ch":-4294967296}],"numChains":2})";

  store->SetString(key, first);
  const std::string firstKept = StartAndQuit(store);
  ASSERT_FALSE(firstKept.empty());
  // The first run's quit replaced the damaged text with one that has just the readable chain, so
  // there is nothing left to report.
  EXPECT_EQ(StartAndQuit(store), "") << "the saved record reads whole";
  store->SetString(key, second);
  const std::string secondKept = StartAndQuit(store);
  EXPECT_NE(secondKept, firstKept);
  // The first text returns after another has been kept, and must be matched with its existing copy
  // rather than with the latest one.
  store->SetString(key, first);
  EXPECT_EQ(StartAndQuit(store), firstKept) << "the same text is kept once";
  EXPECT_THAT(store->GetString(firstKept), Optional(first));
  EXPECT_THAT(store->GetString(secondKept), Optional(second));

  // A side key that already holds another text is never taken over.
  store->SetString(firstKept, "another text");
  store->SetString(key, first);
  // The key this text would normally go to now holds something else, so a third key is picked.
  // What lies under the first is left as it is.
  const std::string clashKept = StartAndQuit(store);
  EXPECT_NE(clashKept, firstKept);
  EXPECT_NE(clashKept, secondKept);
  EXPECT_THAT(store->GetString(clashKept), Optional(first));
  EXPECT_THAT(store->GetString(firstKept), Optional(std::string("another text")));
}

}  // namespace
