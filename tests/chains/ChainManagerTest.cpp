/*
 * Checks how finished hunts become stored chains: ending, naming and saving a hunt, removing a
 * chain, and writing and reading the record. Each test runs against a booted app and reaches the
 * managers through their Instance() functions, so the session must exist before any of them is
 * used. A hunt's count, game, method and time flow into a new chain on SaveChain, which then
 * resets the hunt. The record is read at boot and is in the store after the session quits.
 */
#include "chains/ChainManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppSession.h"
#include "engine/Culture.h"
#include "engine/MemoryPreferences.h"
#include "frame/ResourceManager.h"
#include "hunt/ShinyManager.h"
#include "timer/TimeManager.h"

namespace {

using glint::Chain;
using glint::ChainManager;
using glint::ResourceManager;
using glint::ShinyManager;
using glint::TimeManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A booted app whose store held the given chain record, with the save panel and the chain list
// available as screens, the wall clock at 2026-01-01 12:00 UTC and the device in en_US.
class ChainManagerTest : public ::testing::Test {
 protected:
  // Every test begins with an empty store; one that needs a record calls Start again, which
  // replaces this session.
  ChainManagerTest() { Start(); }

  // The record has to be in the store before Boot, which is when it is loaded. With null the key
  // is not set at all, as on a first run.
  void Start(const char* storedChains = nullptr) {
    auto store = std::make_shared<engine::MemoryPreferences>();
    if (storedChains != nullptr) store->SetString(ChainManager::UserData::key, storedChains);
    // The old session must be gone before the new one is built. Assigning alone would construct
    // the second app while the first still stood behind the shared instances.
    session_.reset();
    session_ = std::make_unique<glint::test::AppSession>(store);
    session_->platform().deviceFacts().culture = engine::Culture::ForLocale("en_US");
    engine::Scene& scene = session_->app().engine().scene();
    for (const char* screen : {"SavePanel", "ChainMenu"})
      if (!scene.HasTemplate(screen)) scene.RegisterTemplate(screen, [](engine::GameObject&) {});
    session_->Boot();
  }

  // Fetched on each call, so that after a second Start it yields the new session's manager.
  ChainManager& chains() { return *ChainManager::Instance(); }
  ShinyManager& hunt() { return *ShinyManager::Instance(); }
  ResourceManager& screens() { return *ResourceManager::Instance(); }

  // Counts, lets the timer run and saves under the name.
  void Hunt(int count, double seconds, const std::string& name) {
    // The save panel is not needed for a save. Since saving resets count and timer, calls can
    // follow one another, each giving a chain with its own count and time.
    hunt().ChangeChainValue(std::to_string(count));
    session_->app().RunFor(seconds);
    chains().SetChainName(name);
    chains().SaveChain();
  }

  std::unique_ptr<glint::test::AppSession> session_;
};

// The first EndChain comes with a count of 0 and opens no panel; after a single increase the same
// call does.
TEST_F(ChainManagerTest, EndingAHuntOpensTheSavePanelOnlyWhenSomethingWasCounted) {
  chains().EndChain();
  EXPECT_EQ(screens().GetCurrentPanel(), "");
  hunt().IncreaseChain();
  chains().EndChain();
  EXPECT_EQ(screens().GetCurrentPanel(), "SavePanel");
}

TEST_F(ChainManagerTest, SavingStoresTheHuntShowsTheListAndStartsANewHunt) {
  hunt().ChangeGame(1);
  hunt().ChangeMode(2);
  hunt().ChangeChainValue("1234");
  hunt().IncreasePP();
  session_->app().RunFor(59.0);
  chains().EndChain();
  // The filter drops the underscore, the full stop and the apostrophe but keeps the spaces, which
  // gives "Night run no25 its".
  chains().SetChainName("Night run no_2.5 it's");

  // Both events write to one list, which fixes their order: the hunt is reset first, then the save
  // is announced, by which time the total already counts the new chain.
  std::vector<std::string> seen;
  auto reset = hunt().onResetDone.Subscribe(
      [&](int count) { seen.push_back("reset " + std::to_string(count)); });
  auto saved = chains().onChainSaved.Subscribe([&](Chain& chain) {
    seen.push_back("saved " + chain.name() + " total " + std::to_string(chains().numChainsTotal()));
  });
  chains().SaveChain();

  ASSERT_EQ(chains().GetChains().size(), 1u);
  const Chain& chain = *chains().GetChains().front();
  EXPECT_EQ(chain.name(), "Night run no25 its");
  EXPECT_EQ(chain.chain(), 1234);
  EXPECT_EQ(chain.game(), 1);
  EXPECT_EQ(chain.mode(), 2);
  // The en_US time has a narrow no-break space, U+202F, before PM, so an ordinary space would not
  // match.
  EXPECT_EQ(chain.date(), "1/1/26 12:00\u202FPM");
  EXPECT_EQ(chain.savedAt(), "2026-01-01T12:00:00Z");
  EXPECT_EQ(chain.time(), "00:00:59");
  EXPECT_THAT(seen, ElementsAre("reset 0", "saved Night run no25 its total 1"));
  EXPECT_EQ(screens().GetCurrentPanel(), "");
  EXPECT_EQ(screens().GetCurrentMenu(), "ChainMenu");
  EXPECT_EQ(hunt().chain(), 0);
  EXPECT_EQ(hunt().pp(), 0);
  EXPECT_EQ(TimeManager::Instance()->timePassed(), 0);
  EXPECT_FALSE(TimeManager::Instance()->isCounting());
  EXPECT_EQ(chains().chainName(), "");
  EXPECT_EQ(chains().numChainsTotal(), 1);
}

// The second name consists wholly of characters that the filter drops, so it counts as empty too.
// A refused save must leave the count at 12 and the panel open, so that the hunt is not lost.
TEST_F(ChainManagerTest, ANameThatIsEmptyAfterFilteringSavesNothing) {
  for (const char* typed : {"", "._'\""}) {
    hunt().ChangeChainValue("12");
    chains().EndChain();
    chains().SetChainName(typed);
    chains().SaveChain();
    EXPECT_THAT(chains().GetChains(), IsEmpty()) << typed;
    EXPECT_EQ(chains().numChainsTotal(), 0) << typed;
    EXPECT_EQ(hunt().chain(), 12) << typed;
    EXPECT_EQ(screens().GetCurrentPanel(), "SavePanel") << typed;
  }
}

// Two saves with the same name, count and time differ only as objects, so removal has to go by
// address.
TEST_F(ChainManagerTest, RemovingTakesOutThatVeryChainAndKeepsTheTotal) {
  Hunt(7, 1.0, "Same");
  Hunt(7, 1.0, "Same");
  ASSERT_EQ(chains().GetChains().size(), 2u);
  const Chain* first = chains().GetChains()[0].get();
  const Chain* second = chains().GetChains()[1].get();
  ASSERT_EQ(first->date(), second->date());

  // Equal in its texts but not held by the manager, so removing it must change nothing, and
  // neither must null.
  const Chain stranger("Same", 7, 0, 0, first->date(), first->time());
  chains().RemoveChain(&stranger);
  chains().RemoveChain(nullptr);
  EXPECT_EQ(chains().GetChains().size(), 2u);

  chains().RemoveChain(first);
  ASSERT_EQ(chains().GetChains().size(), 1u);
  EXPECT_EQ(chains().GetChains().front().get(), second);
  EXPECT_EQ(chains().numChainsTotal(), 2);
}

TEST_F(ChainManagerTest, TheRecordListsTheChainsOldestFirstWithTheirExactTexts) {
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, hence "01:02:05" in the record.
  Hunt(512, 3725.0, "Say \"hi\" \\ back");
  Hunt(3, 1.0, "Two");
  // A rename keeps every character, unlike the save panel's filter.
  chains().GetChains().front()->ChangeName("Say \"hi\" \\ o'k_1.\t\u00f1\u8272");
  session_->Quit();
  // Quotes, backslashes and the tab are escaped, while the accented and Chinese characters are
  // written as they are. The exact text matters because records already stored must stay readable.
  EXPECT_EQ(
      session_->store().GetString(ChainManager::UserData::key),
      "{\"chains\":[{\"n\":\"Say \\\"hi\\\" \\\\ o'k_1.\\t\u00f1\u8272\",\"ch\":512,\"g\":0,"
      "\"m\":0,\"d\":\"1/1/26 12:00\u202FPM\",\"t\":\"01:02:05\",\"u\":\"2026-01-01T12:00:00Z\"},"
      "{\"n\":\"Two\",\"ch\":3,\"g\":0,\"m\":0,\"d\":\"1/1/26 12:00\u202FPM\",\"t\":"
      "\"00:00:01\",\"u\":\"2026-01-01T12:00:00Z\"}],\"numChains\":2}");
}

TEST_F(ChainManagerTest, LoadingAppendsTheStoredChainsInOrderAndTakesTheTotal) {
  // The first chain was saved before its instant was kept.
  Start(R"({"chains":[{"n":"a","ch":1,"g":2,"m":3,"d":"x","t":"00:00:04"},)"
        R"({"n":"b","ch":5,"g":6,"m":0,"d":"y","t":"1.00:00:00","u":"2027-01-02T22:34:00Z"}],)"
        R"("numChains":9})");
  ASSERT_EQ(chains().GetChains().size(), 2u);
  const Chain& a = *chains().GetChains()[0];
  const Chain& b = *chains().GetChains()[1];
  EXPECT_EQ(a.name(), "a");
  EXPECT_EQ(a.chain(), 1);
  EXPECT_EQ(a.game(), 2);
  EXPECT_EQ(a.mode(), 3);
  EXPECT_EQ(a.date(), "x");
  EXPECT_EQ(a.time(), "00:00:04");
  // An absent instant reads as an empty text and does not spoil the rest of the chain.
  EXPECT_EQ(a.savedAt(), "");
  EXPECT_EQ(b.name(), "b");
  // A time of a day or more carries the days before a full stop, and is kept as stored.
  EXPECT_EQ(b.time(), "1.00:00:00");
  EXPECT_EQ(b.savedAt(), "2027-01-02T22:34:00Z");
  // The total comes from the record, not from the two chains listed, since removed chains still
  // count.
  EXPECT_EQ(chains().numChainsTotal(), 9);
}

// A missing list is read as an empty one, not as a broken record that would lose the total.
TEST_F(ChainManagerTest, ARecordWithoutChainsStillGivesTheTotal) {
  Start(R"({"numChains":7})");
  EXPECT_THAT(chains().GetChains(), IsEmpty());
  EXPECT_EQ(chains().numChainsTotal(), 7);
}

}  // namespace
