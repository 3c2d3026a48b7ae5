/*
 * Runs saves and loads through a headless app session and reads the outcome from the store's
 * journal, the stored texts and the log. Saves are set off by a Pause notice, by Quit or by
 * SaveAllUserData; loads happen at boot or through LoadUserData. Most tests keep their records in
 * a recording or memory store, while those on undone saves use an SQLite file, where a trigger can
 * make one write fail. The app has to boot before a pause saves anything, and a changed record
 * counts as saved once its transaction has gone through.
 */
#include "persistence/DataManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "AppSession.h"
#include "KeptAt.h"
#include "RawDatabase.h"
#include "RecordingPreferences.h"
#include "TempFolder.h"
#include "engine/Engine.h"
#include "headless/HeadlessPlatform.h"
#include "hunt/ShinyManager.h"
#include "sqlite/PreferencesStore.h"
#include "timer/TimeManager.h"

namespace {

using glint::DataManager;
using glint::test::AppSession;
using glint::test::KeptAt;
using glint::test::RecordingPreferences;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Optional;
using ::testing::StartsWith;

constexpr const char* kHuntKey = "ShinyManager+UserData";
constexpr const char* kTimerKey = "TimeManager+UserData";
constexpr const char* kChainsKey = "ChainManager+UserData";
constexpr const char* kStampKey = "DataManager+UserData";
// The headless wall clock, 2026-01-01 12:00:00 UTC, in ticks since 0001-01-01.
constexpr std::int64_t kStartTicks = 639'028'656'000'000'000;

// The sync state counts as an own key here, but RecordLines leaves it out, so it appears in the
// expected writes and not in the expected log lines.
bool IsOwnKey(std::string_view key) {
  return key == kHuntKey || key == kTimerKey || key == kChainsKey || key == kStampKey ||
         key == "DataManager+SyncState";
}

// The transactions and the writes of this subsystem's records, in order; other modules keep
// keys of their own in the same store.
std::vector<std::string> OwnEntries(const std::vector<std::string>& journal) {
  std::vector<std::string> own;
  for (const std::string& entry : journal)
    if (entry == "begin" || entry == "commit" ||
        (entry.starts_with("set ") && IsOwnKey(std::string_view(entry).substr(4))))
      own.push_back(entry);
  return own;
}

// The log lines that name one of this subsystem's records.
std::vector<std::string> RecordLines(const std::vector<std::string>& lines) {
  // A line is added once for each key it names, so one message listing three records yields three
  // entries. Tests that expect such a message use Contains instead of an exact list.
  std::vector<std::string> own;
  for (const std::string& line : lines)
    for (const char* key : {kHuntKey, kTimerKey, kChainsKey, kStampKey})
      if (line.find(key) != std::string::npos) own.push_back(line);
  return own;
}

class DataManagerTest : public ::testing::Test {
 protected:
  std::shared_ptr<RecordingPreferences> store_ = std::make_shared<RecordingPreferences>();
  // Built from store_, which therefore has to be declared first.
  AppSession session_{store_};
};

TEST_F(DataManagerTest, APauseSavesEveryRecordAndThenTheTimestampInOneTransaction) {
  session_.Boot();
  // Clearing the journal after the boot leaves just the writes of the pause to compare.
  store_->journal.clear();
  // One tick is 100 ns, so 1,234,567 microseconds become the 12,345,670 ticks added to kStartTicks
  // below. The uneven amount would expose a timestamp rounded to whole milliseconds or seconds.
  session_.platform().AdvanceWallClock(std::chrono::microseconds(1'234'567));
  session_.platform().QueueNotice(engine::AppNotice::Pause);
  // The notice is only queued above; running a frame is what delivers it and makes the save
  // happen.
  session_.app().RunFrame();

  const std::vector<std::string>& journal = store_->journal;
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front(), "begin");
  EXPECT_EQ(journal.back(), "commit");
  EXPECT_THAT(OwnEntries(journal),
              ElementsAre("begin", std::string("set ") + kHuntKey, std::string("set ") + kTimerKey,
                          std::string("set ") + kChainsKey, "set DataManager+SyncState",
                          std::string("set ") + kStampKey, "commit"));
  // Checked on the full journal, so the timestamp has to come after the records of other modules
  // too and not just after this subsystem's own.
  EXPECT_EQ(journal[journal.size() - 2], std::string("set ") + kStampKey);
  EXPECT_THAT(RecordLines(session_.Lines(engine::LogLevel::Info)),
              ElementsAre("Guardado ShinyManager+UserData", "Guardado TimeManager+UserData",
                          "Guardado ChainManager+UserData", "Guardado DataManager+UserData"));
  EXPECT_THAT(store_->GetString(kStampKey),
              Optional("{\"ticks\":" + std::to_string(kStartTicks + 12'345'670) + "}"));
  EXPECT_THAT(store_->GetString(kTimerKey), Optional(std::string(R"({"t":0})")));
  EXPECT_THAT(store_->GetString(kChainsKey),
              Optional(std::string(R"({"chains":[],"numChains":0})")));
  EXPECT_THAT(store_->GetString(kHuntKey),
              Optional(std::string(R"({"gameSelected":0,"modeSelected":0,"shinyCharm":false,)"
                                   R"("chain":0,"view1":true,"percent":false})")));
}

TEST_F(DataManagerTest, ALaterSaveWritesOnlyTheRecordsThatChangedAndStillLogsThemAll) {
  session_.Boot();
  // Each pause moves the clock by a second, so the timestamp differs every time and has to be
  // written again. The journal is cleared before the notice, so it holds the last pause alone,
  // while the log keeps growing over both.
  const auto pause = [this] {
    session_.platform().AdvanceWallClock(std::chrono::seconds(1));
    store_->journal.clear();
    session_.platform().QueueNotice(engine::AppNotice::Pause);
    session_.app().RunFrame();
    session_.platform().QueueNotice(engine::AppNotice::Resume);
    session_.app().RunFrame();
  };
  // The boot read each stored record; a fresh store held none, so the first save writes them.
  pause();
  glint::ShinyManager::Instance()->ChangeChainValue("7");
  pause();
  // The chain value belongs to the hunt record, so the timer and chains records are unchanged and
  // left out of the second transaction.
  EXPECT_THAT(OwnEntries(store_->journal),
              ElementsAre("begin", std::string("set ") + kHuntKey, "set DataManager+SyncState",
                          std::string("set ") + kStampKey, "commit"));
  EXPECT_THAT(store_->GetString(kHuntKey), Optional(HasSubstr("\"chain\":7")));
  // Two saves give two lines for the chains record, although the second save did not write it.
  EXPECT_THAT(RecordLines(session_.Lines(engine::LogLevel::Info)),
              Contains("Guardado ChainManager+UserData").Times(2));
}

TEST(DataManagerUndoneSaveTest, AnUndoneSaveLeavesItsRecordsToBeWrittenByTheNext) {
  glint::test::TempFolder folder;
  AppSession session(sqlite::OpenPreferencesStore(folder.path()));
  session.Boot();
  glint::ShinyManager::Instance()->ChangeChainValue("40");
  // A second connection to the same file plants a trigger that refuses the timestamp. That is the
  // last write of a save, so the records before it have already been written when the transaction
  // fails.
  glint::test::RawDatabase database(folder.path() / sqlite::kPreferencesFileName);
  database.Execute(
      std::string("CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = '") +
      kStampKey + "' BEGIN SELECT RAISE(ABORT, 'refused'); END");
  DataManager::SaveAllUserData();
  // The hunt record was written before the refusal, so its absence shows that the whole
  // transaction was rolled back.
  ASSERT_FALSE(session.store().HasKey(kHuntKey));
  database.Execute("DROP TRIGGER refuse");
  // Nothing has changed since the undone save. The hunt record is written now only if the failed
  // attempt did not mark it as already stored.
  DataManager::SaveAllUserData();
  EXPECT_THAT(session.store().GetString(kHuntKey), Optional(HasSubstr("\"chain\":40")));
}

TEST(DataManagerUndoneSaveTest, ASaveThatIsUndoneLogsNoRecordAsSavedAndSaysSo) {
  glint::test::TempFolder folder;
  AppSession session(sqlite::OpenPreferencesStore(folder.path()));
  session.Boot();
  glint::ShinyManager::Instance()->ChangeChainValue("40");
  // The last write of the save fails, so the whole save is rolled back.
  glint::test::RawDatabase(folder.path() / sqlite::kPreferencesFileName)
      .Execute(std::string("CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = '") +
               kStampKey + "' BEGIN SELECT RAISE(ABORT, 'refused'); END");
  // Quit makes the save that the trigger refuses.
  session.Quit();
  // No record may be logged as saved before the commit is known to have worked, or these lines
  // would already be in the log.
  EXPECT_THAT(RecordLines(session.Lines(engine::LogLevel::Info)), IsEmpty());
  EXPECT_THAT(RecordLines(session.Lines(engine::LogLevel::Error)),
              Contains(StartsWith("Error: el guardado se ha deshecho; no se ha guardado "
                                  "ShinyManager+UserData, TimeManager+UserData, "
                                  "ChainManager+UserData")));
  EXPECT_FALSE(session.store().HasKey(kHuntKey));
}

TEST_F(DataManagerTest, TheCollectedRecordsAreTheModulesOwnWithoutTheTimestamp) {
  session_.Boot();
  session_.Quit();
  std::vector<std::string> keys;
  for (const auto& [key, text] : DataManager::Instance()->userDatasToSave) {
    if (IsOwnKey(key)) keys.push_back(key);
    // The collected text must equal the stored text, also for the records of other modules. An
    // absent key reads as an empty text and fails the comparison unless the collected text is
    // empty too.
    EXPECT_EQ(text, store_->GetString(key).value_or("")) << key;
  }
  EXPECT_THAT(keys, ElementsAre(kHuntKey, kTimerKey, kChainsKey));
}

TEST_F(DataManagerTest, APauseBeforeTheLoadHasFinishedAndEveryResumeWriteNothing) {
  // The first frame goes to the background before the boot routine has run at all.
  session_.platform().QueueNotice(engine::AppNotice::Pause);
  // This frame handles the pause ahead of the boot. A save at this point would write records that
  // have not been loaded yet over the stored ones.
  session_.app().RunFrame();
  session_.platform().QueueNotice(engine::AppNotice::Resume);
  session_.Boot();
  EXPECT_THAT(OwnEntries(store_->journal), IsEmpty());

  session_.platform().QueueNotice(engine::AppNotice::Pause);
  session_.app().RunFrame();
  // The pause just before does save, so its writes are cleared to leave those of the resume and
  // the five frames after it.
  store_->journal.clear();
  session_.platform().QueueNotice(engine::AppNotice::Resume);
  session_.app().RunFrames(5);
  EXPECT_THAT(OwnEntries(store_->journal), IsEmpty());
}

TEST_F(DataManagerTest, QuitSaves) {
  session_.Boot();
  session_.Quit();
  EXPECT_THAT(OwnEntries(store_->journal), Contains(std::string("set ") + kStampKey));
}

TEST_F(DataManagerTest, ARecordLoadsFromTheCopyChosenAtStartUp) {
  store_->SetString(kTimerKey, R"({"t":5})");
  session_.Boot();
  DataManager& data = *DataManager::Instance();
  EXPECT_FALSE(data.hasServerPriority) << "a device that is not signed in loads its local copy";

  struct Case {
    bool serverPriority;
    const char* cloudText;
    int expected;
  };
  // The stored local value is 5. Without server priority it is loaded although a cloud text is
  // present; with priority the cloud's 9 is loaded; with priority and no cloud record the result
  // is a fresh 0, not the local 5.
  for (const Case& c :
       {Case{false, R"({"t":9})", 5}, Case{true, R"({"t":9})", 9}, Case{true, nullptr, 0}}) {
    // The flag and the cloud texts are set by hand after the boot, standing in for the choice a
    // signed-in device would make at start-up.
    data.hasServerPriority = c.serverPriority;
    data.userDatasLoaded.clear();
    if (c.cloudText != nullptr) data.userDatasLoaded.emplace(kTimerKey, c.cloudText);
    // No case expects -1, so a load that never calls back fails the test instead of passing by
    // chance.
    int loaded = -1;
    DataManager::LoadUserData<glint::TimeManager::UserData>(
        [&](const glint::TimeManager::UserData& record) { loaded = record.t; });
    EXPECT_EQ(loaded, c.expected) << "priority " << c.serverPriority << ", cloud "
                                  << (c.cloudText ? c.cloudText : "none");
  }
}

TEST_F(DataManagerTest, AnUnreadableRecordIsLoggedAndLoadedFreshWhileTheOthersLoad) {
  struct Case {
    const char* what;
    void (*store)(engine::Preferences& prefs);
    const char* reason;
    const char* kept;
  };
  // Two cases store a number where a text belongs. What is kept aside is that number written as
  // text, 40 and 0.8.
  for (const Case& c : {
           Case{"not JSON", [](engine::Preferences& p) { p.SetString(kHuntKey, "{\"chain\":"); },
                "not valid JSON", "{\"chain\":"},
           Case{"not an object", [](engine::Preferences& p) { p.SetString(kHuntKey, "[40]"); },
                "not a JSON object", "[40]"},
           Case{"not a text", [](engine::Preferences& p) { p.SetInt(kHuntKey, 40); },
                "the stored value is not a text", "40"},
           Case{"a number that is not whole",
                [](engine::Preferences& p) { p.SetFloat(kHuntKey, 0.8f); },
                "the stored value is not a text", "0.8"},
       }) {
    auto store = std::make_shared<engine::MemoryPreferences>();
    c.store(*store);
    store->SetString(kTimerKey, R"({"t":7})");
    AppSession session(store);
    session.Boot();
    const glint::ShinyManager& hunt = *glint::ShinyManager::Instance();
    EXPECT_EQ(hunt.gameSelected(), 0) << c.what;
    EXPECT_EQ(hunt.chain(), 0) << c.what;
    // The timer record is good and must still load its 7, so one unreadable record does not stop
    // the others.
    EXPECT_EQ(glint::TimeManager::Instance()->timePassed(), 7) << c.what;
    // Checked before Quit, so the load alone must log exactly one error for the record, with its
    // key and the reason in the same line.
    EXPECT_THAT(RecordLines(session.Lines(engine::LogLevel::Error)),
                ElementsAre(AllOf(HasSubstr(kHuntKey), HasSubstr(c.reason))))
        << c.what;
    EXPECT_THAT(session.Lines(engine::LogLevel::Info), Contains("Terminamos carga")) << c.what;

    session.Quit();
    const std::string keptAt = KeptAt(session.Lines(engine::LogLevel::Error));
    EXPECT_THAT(keptAt, StartsWith(std::string(kHuntKey) + ".unreadable.local.")) << c.what;
    // Quit has saved by now, so this shows that the original content is still found under its own
    // key after a fresh hunt record was loaded.
    EXPECT_THAT(store->GetString(keptAt), Optional(std::string(c.kept))) << c.what;
  }
}

TEST_F(DataManagerTest, ARecordThatReadsInPartIsLoadedAsFarAsItReadsAndItsTextOutlivesTheSave) {
  struct Case {
    const char* what;
    const char* key;
    const char* text;
    const char* savedText;
    std::vector<const char*> lines;
  };
  // Damage costs as little as possible. 4294967296 is 2 to the power of 32 and does not fit a
  // 32-bit integer, so chain b is dropped while chain a stays. numChains keeps its stored 2 even
  // with one chain left, and 7 beside a null list. Text that is not JSON at all has nothing to
  // keep and becomes a new record.
  const Case cases[] = {
      {"a count past the 32-bit range in one chain",
       kChainsKey,
       R"({"chains":[{"n":"a","ch":5,"g":0,"m":0,"d":"","t":""},{"n":"b","ch":4294967296}],)"
       R"("numChains":2})",
       R"({"chains":[{"n":"a","ch":5,"g":0,"m":0,"d":"","t":""}],"numChains":2})",
       {"se descarta member \"chains\": element 1 (member \"ch\": not a 32-bit integer)"}},
      {"a bad member in a nested record",
       kChainsKey,
       R"({"chains":[{"n":["x"]},{"n":"b","ch":3,"g":0,"m":0,"d":"","t":""}],"numChains":2})",
       R"({"chains":[{"n":"b","ch":3,"g":0,"m":0,"d":"","t":""}],"numChains":2})",
       {"se descarta member \"chains\": element 0 (member \"n\": not a text)"}},
      {"a null list",
       kChainsKey,
       R"({"chains":null,"numChains":7})",
       R"({"chains":[],"numChains":7})",
       {"member \"chains\" no se puede leer y queda nuevo (not a list)"}},
      {"a member of the wrong kind",
       kHuntKey,
       R"({"gameSelected":1,"chain":"40"})",
       R"({"gameSelected":1,"modeSelected":0,"shinyCharm":false,"chain":0,"view1":true,)"
       R"("percent":false})",
       {"member \"chain\" no se puede leer y queda nuevo (not a 32-bit integer)"}},
      {"text that is not JSON",
       kChainsKey,
       R"({"chains":[{"n":"a"})",
       R"({"chains":[],"numChains":0})",
       {"no se puede leer (not valid JSON); se usa uno nuevo"}},
  };
  for (const Case& c : cases) {
    auto store = std::make_shared<engine::MemoryPreferences>();
    store->SetString(c.key, c.text);
    AppSession session(store);
    session.Boot();
    // Quit saves the record as it was loaded, so savedText shows which members were kept and which
    // were reset.
    session.Quit();

    // The offline backend's failed sign-in is logged too; only the record's lines count here.
    std::vector<std::string> errors;
    for (const std::string& line : session.Lines(engine::LogLevel::Error))
      if (line.find(c.key) != std::string::npos) errors.push_back(line);
    // The counts must match before the lines are compared by position, or the loop below could
    // read past the end of c.lines.
    ASSERT_EQ(errors.size(), c.lines.size()) << c.what;
    for (std::size_t i = 0; i < errors.size(); ++i)
      EXPECT_THAT(errors[i], AllOf(HasSubstr(c.key), HasSubstr(c.lines[i]))) << c.what;
    EXPECT_THAT(store->GetString(c.key), Optional(std::string(c.savedText))) << c.what;
    const std::string keptAt = KeptAt(errors);
    EXPECT_THAT(keptAt, StartsWith(std::string(c.key) + ".unreadable.local.")) << c.what;
    // The main key now holds the repaired record, so the original text, damage included, has to be
    // found under the key that was set aside.
    EXPECT_THAT(store->GetString(keptAt), Optional(std::string(c.text))) << c.what;
  }
}

TEST_F(DataManagerTest, AnUnreadableCloudRecordGivesWayToTheLocalOneAndIsKeptAside) {
  store_->SetString(kTimerKey, R"({"t":7})");
  session_.Boot();
  DataManager& data = *DataManager::Instance();
  // Set after the boot, which loaded the local copy, so that the LoadUserData call below is the
  // one that turns to the cloud text.
  data.hasServerPriority = true;
  const std::string cloudText = R"({"t":"forty"})";
  data.userDatasLoaded.emplace(kTimerKey, cloudText);
  int loaded = -1;
  DataManager::LoadUserData<glint::TimeManager::UserData>(
      [&](const glint::TimeManager::UserData& record) { loaded = record.t; });
  // A cloud record that cannot be read falls back to the local 7. One that is missing under server
  // priority loads as a fresh 0 instead, as the start-up test above expects.
  EXPECT_EQ(loaded, 7);

  session_.Quit();
  const std::string keptAt = KeptAt(session_.Lines(engine::LogLevel::Error));
  // The key says which copy the text came from: cloud here, local in the tests on stored records.
  EXPECT_THAT(keptAt, StartsWith(std::string(kTimerKey) + ".unreadable.cloud."));
  EXPECT_THAT(store_->GetString(keptAt), Optional(cloudText));
  // The text set aside stays on the device: its key must not be among the records collected for
  // upload.
  for (const auto& [key, text] : data.userDatasToSave)
    EXPECT_EQ(key.find(".unreadable."), std::string::npos) << key << " would be uploaded";
}

TEST(DataManagerAloneTest, WithoutSaveHandlersNotEvenTheTimestampIsWritten) {
  auto store = std::make_shared<RecordingPreferences>();
  headless::HeadlessPlatform platform(store);
  engine::Engine engine(platform);
  DataManager data;
  engine.assets().Add(data);
  // With saving allowed, the lack of save handlers is the one thing left to hold the save back.
  // The empty journal shows that not even a transaction was begun.
  data.canSave = true;
  DataManager::SaveAllUserData();
  EXPECT_THAT(store->journal, IsEmpty());
}

}  // namespace
