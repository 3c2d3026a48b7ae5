/*
 * Checks how a device's saved records travel to the cloud and which copy wins at the next start.
 * Launch starts an app on a store, Boot signs in and loads, and CountAndSave changes the hunt,
 * saves and lets the upload finish. Using a store again means a restart of that install, while a
 * new store means another install of the same device, which shares its cloud copy. By switching
 * the network off, refusing calls or losing answers between these steps, the tests make the copies
 * drift apart. Device and service clocks are set independently, as the outcome mostly must not
 * depend on them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <tuple>

#include "DeviceOnService.h"
#include "chains/ChainManager.h"
#include "engine/MemoryPreferences.h"
#include "engine/RecordJson.h"
#include "engine/ui/Text.h"
#include "frame/ResourceManager.h"
#include "hunt/CounterLimit.h"
#include "hunt/ShinyManager.h"
#include "kept/KeptHunts.h"
#include "persistence/DataManager.h"
#include "persistence/UtcTicks.h"

namespace glint::test {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Optional;

// The service's own clock starts here and moves only when a test moves it.
const sys_days kServiceStart{2026y / 3 / 14};
// Boot with three answers to wait for and its 0.6 s pause, with room to spare.
constexpr double kBootSeconds = 1.5;
// The time of the last save and the sync state live in the local store and are not uploaded. The
// mark travels with the records, as the test of a full upload checks.
constexpr const char* kTimestampKey = "DataManager+UserData";
constexpr const char* kSyncStateKey = "DataManager+SyncState";
constexpr const char* kSyncMarkKey = "DataManager+SyncMark";
// The records a complete upload holds. A test compares the cloud's size with this list plus the
// mark, 13 + 1 = 14, so a further uploaded record has to be added here too.
constexpr const char* kRecordKeys[] = {
    "ShinyManager+UserData", "TimeManager+UserData", "ChainManager+UserData",
    "LanguageManager+UserData", "OptionsManager+UserData", "ServerManager+UserData",
    "StepSize+UserData", "OverlayStyle+UserData", "OverlayManager+UserData",
    "CounterLimit+UserData", "KeptHunts+UserData", "GlobalKeys+UserData", "MiniMode+UserData"};

// Each call gives an empty store, which is what a fresh install starts with.
std::shared_ptr<engine::Preferences> NewStore() {
  return std::make_shared<engine::MemoryPreferences>();
}

// Fetched at each call, so no reference is carried over from one launched device to the next.
ShinyManager& Hunt() { return *ShinyManager::Instance(); }

using SavedChain = ChainManager::UserData::ChainData;

// Only the name and count vary, so chains made with the same two arguments are equal and a merge
// must not double them.
SavedChain Saved(const std::string& name, int count) {
  return {.n = name, .ch = count, .g = 0, .m = 0, .d = "3/1/26 10:00 AM", .t = "00:10:00"};
}

// The saved chains' names and counts, oldest first.
std::vector<std::string> Chains() {
  std::vector<std::string> chains;
  for (const auto& chain : ChainManager::Instance()->GetChains())
    chains.push_back(chain->name() + " " + std::to_string(chain->chain()));
  return chains;
}

// Each notice on screen as its object's name, a colon and its message.
std::vector<std::string> Notices(App& app) {
  // With no container for notices the list is empty, the same as with no notice shown. A notice
  // without a message label is still listed by name, so it can't slip past a check for none.
  std::vector<std::string> shown;
  const engine::GameObject* notices = app.engine().scene().Find("Notices");
  if (notices == nullptr) return shown;
  for (const auto& notice : notices->children()) {
    const engine::GameObject* message = notice->FindChild("Card/Message");
    const auto* text = message != nullptr ? message->GetComponent<engine::ui::Text>() : nullptr;
    shown.push_back(notice->name() + ": " + (text != nullptr ? text->text() : ""));
  }
  return shown;
}

class CloudCopyTest : public ::testing::TestWithParam<ServiceKind> {
 protected:
  // Starts the device of `store` with its wall clock `at` after the service's start, and boots
  // it to the hunt screen.
  std::unique_ptr<DeviceOnService> Launch(const std::shared_ptr<engine::Preferences>& store,
                                          seconds at, Device device = Device::NeverSignedIn) {
    auto launched = std::make_unique<DeviceOnService>(*service_, store, device);
    // Set before Boot runs any frames, so boot already sees this time. A negative `at` puts the
    // device's clock behind the service's.
    launched->session().platform().SetUtcNow(kServiceStart + at);
    return launched;
  }
  static void Boot(DeviceOnService& device) {
    device.app().RunFor(kBootSeconds);
    EXPECT_EQ(ResourceManager::Instance()->GetCurrentMenu(), "MainMenu");
  }
  // Counts on the hunt screen and goes to the background, which saves, then runs on for the
  // upload's calls, one after another, to be answered.
  static void CountAndSave(DeviceOnService& device, int chain) {
    // With the network down, the same steps leave the count in the local store alone. Tests use
    // that to make the local copy differ from the cloud's.
    Hunt().SetChain(chain);
    device.session().Pause(1s);
    device.app().RunFor(0.5);
  }

  std::unique_ptr<service::test::ServiceEndpoint> service_ = GetParam().start();
};

TEST_P(CloudCopyTest, AHuntCountedOnOneInstallComesBackOnASecondOfTheSameDevice) {
  {
    // The block ends the first app before the second starts, since both are reached through the
    // same Instance() calls.
    auto first = Launch(NewStore(), 0s);
    Boot(*first);
    CountAndSave(*first, 3);
  }
  auto second = Launch(NewStore(), 60s);
  Boot(*second);
  EXPECT_EQ(Hunt().chain(), 3);
}

// The kept hunts are a record of their own, and the switch past 9,999 another: both come back
// with the cloud copy, with the phases of the running hunt.
TEST_P(CloudCopyTest, KeptHuntsAndTheCounterSwitchComeBackOnASecondInstall) {
  {
    auto first = Launch(NewStore(), 0s);
    Boot(*first);
    Hunt().SetChain(21);
    // Sets the running hunt aside, so 21 must come back among the kept hunts while the counting
    // goes on in a new one.
    KeptHunts::Instance()->NewHunt();
    // Turned on before the count goes to 12345, which lies past the limit of 9,999.
    CounterLimit::Instance()->ChangeCountPastLimit();
    Hunt().ChangeChainValue("300");
    // Taken at 300, before the count moves on: the phase has to come back with 300 and the hunt
    // with 12345.
    Hunt().AddPhase("", "3/1/26 10:00 AM");
    CountAndSave(*first, 12345);
  }
  auto second = Launch(NewStore(), 60s);
  Boot(*second);
  EXPECT_EQ(Hunt().chain(), 12345);
  EXPECT_TRUE(CounterLimit::Instance()->countPastLimit());
  ASSERT_EQ(Hunt().details().phases.size(), 1u);
  EXPECT_EQ(Hunt().details().phases[0].ch, 300);
  ASSERT_EQ(KeptHunts::Instance()->hunts().size(), 1u);
  EXPECT_EQ(KeptHunts::Instance()->hunts()[0].chain, 21);
}

TEST_P(CloudCopyTest, TheCopySavedMoreThanFiveSecondsLaterWinsEitherWay) {
  const auto firstStore = NewStore();
  const auto secondStore = NewStore();
  {
    auto first = Launch(firstStore, 0s);
    Boot(*first);
    CountAndSave(*first, 3);
  }
  {
    auto second = Launch(secondStore, 60s);
    Boot(*second);
    ASSERT_EQ(Hunt().chain(), 3);
    // Counted while the network is down: only the local copy has it.
    second->network().down = true;
    // Leaves 8 in the second store while the cloud still has 3 from the first install.
    CountAndSave(*second, 8);
  }
  // Gives the coming upload of 8 a service time well after the first install's save, so the
  // cloud's copy is clearly the newer one when that install returns.
  service_->AdvanceClock(120s);
  {
    // The local save, a minute after the cloud's newest entry, wins; the next save uploads it.
    auto second = Launch(secondStore, 65s, Device::Returning);
    Boot(*second);
    EXPECT_EQ(Hunt().chain(), 8);
    second->session().Pause(1s);
  }
  // The first install's local copy is now older than the cloud's.
  auto first = Launch(firstStore, 70s, Device::Returning);
  Boot(*first);
  EXPECT_EQ(Hunt().chain(), 8);
}

TEST_P(CloudCopyTest, AFailedUploadLeavesTheLocalCopyWholeAndTheNextSaveSendsEveryRecord) {
  const auto store = NewStore();
  auto device = Launch(store, 0s);
  Boot(*device);
  // Refuses this one call, so signing in and reading still work and just the upload fails.
  device->network().refused.insert("UpdateUserData");
  CountAndSave(*device, 5);
  EXPECT_THAT(store->GetString("ShinyManager+UserData"),
              Optional(::testing::HasSubstr("\"chain\":5")));
  EXPECT_THAT(CloudCopyOf(*service_), IsEmpty());

  device->network().refused.clear();
  // Nothing has changed since the failed save, and still all records must go up, not just those
  // changed since.
  device->session().Pause(1s);
  const auto cloud = CloudCopyOf(*service_);
  // Every record and the mark of the save that sent them.
  EXPECT_EQ(cloud.size(), std::size(kRecordKeys) + 1);
  for (const char* key : kRecordKeys) {
    // Stops the test on a missing key, because at() below would throw.
    ASSERT_TRUE(cloud.contains(key)) << key;
    // The cloud must hold the very text of the local store, not merely an equal record.
    EXPECT_THAT(store->GetString(key), Optional(cloud.at(key).value)) << key;
  }
  EXPECT_TRUE(cloud.contains(kSyncMarkKey));
  EXPECT_FALSE(cloud.contains(kTimestampKey));
  EXPECT_FALSE(cloud.contains(kSyncStateKey));
}

TEST_P(CloudCopyTest, ACloudCopyThatCannotBeFetchedGivesWayToTheLocalOne) {
  const auto store = NewStore();
  {
    auto device = Launch(store, 0s);
    Boot(*device);
    CountAndSave(*device, 4);
  }
  // Makes the other install's 9 clearly newer. Had the copy been readable, 9 would have won, so
  // finding 4 shows that the local copy was used.
  service_->AdvanceClock(120s);
  {
    auto other = Launch(NewStore(), 120s);
    Boot(*other);
    CountAndSave(*other, 9);
  }
  auto device = Launch(store, 130s, Device::Returning);
  // Signing in still succeeds here, which sets this case apart from a start without any network.
  device->network().refused.insert("GetUserData");
  Boot(*device);
  EXPECT_EQ(Hunt().chain(), 4);
  EXPECT_THAT(device->session().Lines(engine::LogLevel::Warning),
              Contains("No se pudo leer la copia de la nube; se carga la copia local"));
}

TEST_P(CloudCopyTest, ASignedOutSaveStaysOnTheDevice) {
  const auto store = NewStore();
  auto device = Launch(store, 0s, Device::Returning);
  device->network().down = true;
  Boot(*device);
  // A returning device tries to sign in at boot even with the network down, and that attempt is
  // counted. The save is therefore measured against this number, not against zero.
  const int sentAtBoot = device->network().sent;
  CountAndSave(*device, 6);
  EXPECT_EQ(device->network().sent, sentAtBoot);
  EXPECT_THAT(store->GetString("ShinyManager+UserData"),
              Optional(::testing::HasSubstr("\"chain\":6")));
  // The time of the save is written even when signed out, so the store holds a dated copy.
  EXPECT_TRUE(store->HasKey(kTimestampKey));
}

// A record that the app-wide title data may carry.
struct TitleRecord {
  // Serves both as the name in the service's title data and as the key of the cached copy in the
  // local store.
  static constexpr std::string_view key = "TitleRecord+UserData";
  int bonus = 0;
  static constexpr auto Fields() { return std::tuple{engine::Field("bonus", &TitleRecord::bonus)}; }
};

// A title-data handler, as a module would register one, keeping what it was handed.
class TitleReader {
 public:
  // Create the reader after Launch, when the DataManager belongs to the device under test, and
  // before Boot, which hands the title data out. A later subscription would miss it.
  TitleReader()
      : subscription_(DataManager::Instance()->onLoadTitleData.Subscribe([this] {
          DataManager::LoadTitleData<TitleRecord>(
              [this](const TitleRecord& record) { bonus = record.bonus; });
        })) {}
  // Empty until the handler has run, which tells "never handed out" apart from "handed out with
  // the default 0".
  std::optional<int> bonus;

 private:
  // Declared after bonus and so destroyed before it: the handler writes to bonus through `this`.
  engine::Subscription subscription_;
};

TEST_P(CloudCopyTest, TitleDataIsHandedOutAndCachedForAStartWithoutTheService) {
  service::TitleContent content;
  // Has to be the title the app signs in to, or the content would belong to another app.
  content.titleId = BackendIdentity{}.titleId;
  content.titleData = {{std::string(TitleRecord::key), R"({"bonus":7})"}};
  service_->LoadContent(content);
  const auto store = NewStore();
  {
    auto device = Launch(store, 0s);
    TitleReader reader;
    Boot(*device);
    EXPECT_THAT(reader.bonus, Optional(7));
    // The cached text is what the next start lives on, so its presence is checked before the
    // network goes down.
    EXPECT_THAT(store->GetString(TitleRecord::key), Optional(std::string(R"({"bonus":7})")));
  }
  auto device = Launch(store, 10s, Device::Returning);
  device->network().down = true;
  TitleReader reader;
  Boot(*device);
  EXPECT_THAT(reader.bonus, Optional(7));
}

TEST_P(CloudCopyTest, SignedInWithoutTitleDataAModuleGetsAFreshRecordNotItsCachedOne) {
  const auto store = NewStore();
  // Differs from the default on purpose: 3 would mean that the cached copy was used, 0 that a
  // fresh record was made.
  store->SetString(TitleRecord::key, R"({"bonus":3})");
  auto device = Launch(store, 0s);
  TitleReader reader;
  Boot(*device);
  EXPECT_THAT(reader.bonus, Optional(0));
}

TEST_P(CloudCopyTest, ACountSavedOfflineAfterTheLastUploadWinsWhateverTheDevicesClock) {
  struct Case {
    const char* what;
    // The device's clock against the service's.
    seconds offset;
  };
  // In each case 3 is uploaded and 4 is saved offline. With the clock a minute behind, the save of
  // 4 is dated 60 seconds before the upload of 3, so comparing times would bring back 3. At offset
  // 0 the two lie within five seconds of each other, where the time rule favours the cloud.
  for (const Case& c :
       {Case{"a day behind", -24h}, Case{"a minute behind", -1min},
        Case{"right, saved within 5 s of the upload", 0s}, Case{"a day ahead", 24h}}) {
    const auto store = NewStore();
    {
      auto device = Launch(store, c.offset);
      Boot(*device);
      CountAndSave(*device, 3);
      device->network().down = true;
      CountAndSave(*device, 4);
    }
    // Two seconds pass on both clocks, little enough to keep the case without an offset inside the
    // five seconds.
    service_->AdvanceClock(2s);
    auto device = Launch(store, c.offset + 2s, Device::Returning);
    Boot(*device);
    EXPECT_EQ(Hunt().chain(), 4) << c.what;
    // Winning at boot is not enough: the next save must also carry 4 to the cloud.
    device->session().Pause(1s);
    EXPECT_THAT(CloudCopyOf(*service_).at("ShinyManager+UserData").value,
                ::testing::HasSubstr("\"chain\":4"))
        << c.what;
    // The next case starts on a cloud copy of its own.
    service_ = GetParam().start();
  }
}

TEST_P(CloudCopyTest, ACloudCopyChangedElsewhereWinsOverAnUnchangedLocalOneWithAClockAhead) {
  const auto ahead = NewStore();
  {
    // This install's save is dated a day later than anything the service records. By time alone
    // its old 3 would beat the 7 that the other install uploads next.
    auto first = Launch(ahead, 24h);
    Boot(*first);
    CountAndSave(*first, 3);
  }
  {
    auto second = Launch(NewStore(), -24h);
    Boot(*second);
    ASSERT_EQ(Hunt().chain(), 3);
    CountAndSave(*second, 7);
  }
  auto first = Launch(ahead, 24h + 10s, Device::Returning);
  Boot(*first);
  EXPECT_EQ(Hunt().chain(), 7);
  // Only the cloud changed since this store's last upload, so it is taken over without a merge and
  // without a notice.
  EXPECT_THAT(Notices(first->app()), IsEmpty());
}

TEST_P(CloudCopyTest, CopiesChangedOnBothSidesMergeAndTheUserIsToldOnce) {
  const auto firstStore = NewStore();
  const auto secondStore = NewStore();
  {
    auto first = Launch(firstStore, 0s);
    Boot(*first);
    ChainManager::Instance()->AddChains({Saved("Alpha", 20)});
    CountAndSave(*first, 5);
    // Offline from here: a chain and more counts only this device has.
    first->network().down = true;
    // From here the copies part. This store gets "Offline 30" and a count of 9, while the cloud,
    // which still has "Alpha 20" and 5, gets "Beta 40" and 12 from the other install.
    ChainManager::Instance()->AddChains({Saved("Offline", 30)});
    CountAndSave(*first, 9);
  }
  {
    auto second = Launch(secondStore, -24h);
    Boot(*second);
    ASSERT_THAT(Chains(), ::testing::ElementsAre("Alpha 20"));
    ChainManager::Instance()->AddChains({Saved("Beta", 40)});
    CountAndSave(*second, 12);
  }
  {
    auto first = Launch(firstStore, 24h, Device::Returning);
    Boot(*first);
    EXPECT_EQ(Hunt().chain(), 9) << "the hunt going on here goes on";
    // Local chains come first, then the cloud's chains that are missing here, then the losing hunt
    // as a chain of its own. "Alpha 20" is in both copies and stays single.
    EXPECT_THAT(Chains(), ::testing::ElementsAre("Alpha 20", "Offline 30", "Beta 40",
                                                 "Hunt from the backup 12"));
    EXPECT_THAT(Notices(first->app()), ::testing::ElementsAre(::testing::StartsWith(
                                           "Notice: This device and the backup had both changed")));
  }
  {
    // The merge was saved and sent at once: the other install takes it whole.
    auto second = Launch(secondStore, -24h + 10s, Device::Returning);
    Boot(*second);
    EXPECT_EQ(Hunt().chain(), 9);
    EXPECT_THAT(Chains(), ::testing::ElementsAre("Alpha 20", "Offline 30", "Beta 40",
                                                 "Hunt from the backup 12"));
    // This install changed nothing after its own upload, so the merged copy simply replaces its
    // records and there is nothing to tell.
    EXPECT_THAT(Notices(second->app()), IsEmpty());
  }
  auto first = Launch(firstStore, 24h + 20s, Device::Returning);
  Boot(*first);
  // A third start finds both sides equal. A repeated merge would show up as more than four chains.
  EXPECT_EQ(Chains().size(), 4u);
  EXPECT_THAT(Notices(first->app()), IsEmpty()) << "told once";
}

TEST_P(CloudCopyTest, RecordsAnotherInstallSentOnUnchangedAreNotMergedBack) {
  const auto firstStore = NewStore();
  {
    auto first = Launch(firstStore, 0s);
    Boot(*first);
    ChainManager::Instance()->AddChains({Saved("Alpha", 20)});
    // Sent, but the install goes before it hears back, as at a quit.
    first->network().answersLost.insert("UpdateUserData");
    CountAndSave(*first, 3);
  }
  {
    // The second install only looks and sends the records on as it found them.
    auto second = Launch(NewStore(), 60s);
    Boot(*second);
    ASSERT_EQ(Hunt().chain(), 3);
    // Saves without any change: the cloud gets a new upload whose records are equal to those the
    // first install sent.
    second->session().Pause(1s);
    second->app().RunFor(0.5);
  }
  {
    auto first = Launch(firstStore, 70s, Device::Returning);
    // Keeps the count of 6 off the cloud, so at the next start the cloud still has 3.
    first->network().down = true;
    Boot(*first);
    CountAndSave(*first, 6);
  }
  auto first = Launch(firstStore, 80s, Device::Returning);
  Boot(*first);
  // The cloud's records equal what this store last sent, so only the local side has changed.
  // Treating the other install's upload as a change would have added a chain for the hunt at 3 and
  // shown a notice.
  EXPECT_EQ(Hunt().chain(), 6);
  EXPECT_THAT(Chains(), ::testing::ElementsAre("Alpha 20"));
  EXPECT_THAT(Notices(first->app()), IsEmpty());
}

TEST_P(CloudCopyTest, AnUploadWhoseAnswerWasLostCountsAsTheStoresOwnAtTheNextStart) {
  const auto store = NewStore();
  {
    auto device = Launch(store, 0s);
    Boot(*device);
    CountAndSave(*device, 3);
    // The service takes the next save, but the app never hears of it.
    device->network().answersLost.insert("UpdateUserData");
    ChainManager::Instance()->AddChains({Saved("Alpha", 20)});
    CountAndSave(*device, 6);
    device->network().down = true;
    CountAndSave(*device, 8);
  }
  auto device = Launch(store, 10s, Device::Returning);
  Boot(*device);
  // The 6 in the cloud must be recognised as this store's own upload. Taken for another install's
  // change, it would come back as a saved chain with a merge notice.
  EXPECT_EQ(Hunt().chain(), 8);
  EXPECT_THAT(Chains(), ::testing::ElementsAre("Alpha 20"));
  EXPECT_THAT(Notices(device->app()), IsEmpty());
}

TEST_P(CloudCopyTest, AStoreOfAnEarlierVersionKeepsTheTimeRuleForItsFirstStart) {
  const auto store = NewStore();
  {
    auto device = Launch(store, 0s);
    Boot(*device);
    CountAndSave(*device, 3);
  }
  {
    auto other = Launch(NewStore(), 60s);
    Boot(*other);
    CountAndSave(*other, 9);
  }
  // As an earlier version left it: the records and the time of the last save, no sync state.
  store->DeleteKey(kSyncStateKey);
  struct Case {
    seconds savedAfterCloud;
    int chain;
  };
  service::Timestamp newest{};
  // The time rule compares against the newest of all entries, so the cases below are dated from
  // that one and not from a particular record.
  for (const auto& [key, entry] : CloudCopyOf(*service_))
    newest = std::max(newest, entry.lastUpdated);
  // The store holds 3 and the cloud 9. A local save 3 seconds after the cloud's is within the five
  // seconds and loses; 6 seconds after, it wins. That case stands last, so an upload of its
  // winning copy can't disturb the others.
  for (const Case& c : {Case{-1h, 9}, Case{3s, 9}, Case{6s, 3}}) {
    // Each case gets a store of its own, since a start may write to it. Copying only the listed
    // records also leaves the sync state out.
    const auto copy = NewStore();
    for (const char* key : kRecordKeys)
      if (auto text = store->GetString(key)) copy->SetString(key, *text);
    copy->SetString(
        kTimestampKey,
        engine::RecordToText(DataManager::UserData{.ticks = TicksOf(newest + c.savedAfterCloud)}));
    // The clock reads two hours after the service's start in every case, so the differing results
    // come from the stored save time and not from the time of the start.
    auto device = Launch(copy, 2h, Device::Returning);
    Boot(*device);
    EXPECT_EQ(Hunt().chain(), c.chain) << c.savedAfterCloud.count() << " s after the cloud";
  }
}

TEST_P(CloudCopyTest, AnUnreadableCloudRecordLoadsThatKeyFromTheLocalCopy) {
  const auto store = NewStore();
  {
    auto device = Launch(store, 0s);
    Boot(*device);
    ChainManager::Instance()->AddChains({Saved("Alpha", 20)});
    CountAndSave(*device, 3);
  }
  {
    // Another install of the device wrote a chain record that does not read, and a new count.
    const auto signIn = service_->Call(service::LoginWithDeviceIdRequest{
        BackendIdentity{}.titleId, DeviceOnService::kDeviceId, false});
    // Stops here on a failed sign-in, because its ticket is needed for the update.
    ASSERT_TRUE(signIn);
    // The chain record is JSON cut off in the middle, while the hunt's record beside it is whole.
    ASSERT_TRUE(service_->Call(
        service::UpdateUserDataRequest{{{"ChainManager+UserData", R"({"chains":[{"n":)"},
                                        {"ShinyManager+UserData", R"({"chain":11})"}},
                                       {},
                                       {}},
        signIn.value().ticket));
  }
  auto device = Launch(store, 10s, Device::Returning);
  Boot(*device);
  // The choice is made key by key: the hunt comes from the cloud although the chains fall back to
  // the local copy.
  EXPECT_EQ(Hunt().chain(), 11);
  EXPECT_THAT(Chains(), ::testing::ElementsAre("Alpha 20"));
  device->session().Quit();
  const auto kept =
      ::testing::Contains(::testing::HasSubstr("ChainManager+UserData.unreadable.cloud."));
  // The error names the record's key together with ".unreadable.cloud.", which tells whose copy
  // could not be read.
  EXPECT_THAT(device->session().Lines(engine::LogLevel::Error), kept);
}

TEST_P(CloudCopyTest, ARefusedRecordLeavesTheOthersToLandAndTheUserIsToldOncePerRun) {
  const auto store = NewStore();
  auto device = Launch(store, 0s);
  Boot(*device);
  // The service turns down this one key and accepts the rest of the same save.
  device->network().tooLargeKeys.insert("ChainManager+UserData");
  ChainManager::Instance()->AddChains({Saved("Alpha", 20)});
  CountAndSave(*device, 5);
  // A second refused save in the same run: the error goes on, but the list of notices below must
  // still hold a single one.
  CountAndSave(*device, 6);
  const auto cloud = CloudCopyOf(*service_);
  EXPECT_THAT(cloud.at("ShinyManager+UserData").value, ::testing::HasSubstr("\"chain\":6"));
  EXPECT_FALSE(cloud.contains("ChainManager+UserData"));
  EXPECT_THAT(Notices(device->app()),
              ::testing::ElementsAre("BackupNotice: The backup was refused: your data stays on "
                                     "this device and is sent again at the next save."));
  EXPECT_THAT(
      device->session().Lines(engine::LogLevel::Error),
      Contains(::testing::HasSubstr("la copia de seguridad en la nube no se ha completado")));

  // Taken again at the next save once the service takes it.
  device->network().tooLargeKeys.clear();
  // No chain is added here, so "Alpha" reaching the cloud shows that the refused record was still
  // waiting to be sent.
  CountAndSave(*device, 7);
  EXPECT_THAT(CloudCopyOf(*service_).at("ChainManager+UserData").value,
              ::testing::HasSubstr("Alpha"));
}

TEST_P(CloudCopyTest, AnUploadThatCannotReachTheServiceIsShownAndTriedAgain) {
  const auto store = NewStore();
  auto device = Launch(store, 0s);
  Boot(*device);
  // Here the whole upload call fails, not a single record, and the notice has a different text.
  device->network().refused.insert("UpdateUserData");
  CountAndSave(*device, 5);
  CountAndSave(*device, 6);
  // Two saves have failed by now and one notice stands, so the second failure adds no other.
  EXPECT_THAT(Notices(device->app()),
              ::testing::ElementsAre(::testing::StartsWith("BackupNotice: The backup could not")));
  device->network().refused.clear();
  // The next save is the retry. The cloud ends with 7, and the counts of 5 and 6 that never
  // arrived are not needed.
  CountAndSave(*device, 7);
  EXPECT_THAT(CloudCopyOf(*service_).at("ShinyManager+UserData").value,
              ::testing::HasSubstr("\"chain\":7"));
}

// Runs each test once per service kind and puts the kind's name into the test's name, so a failure
// tells which service it came from.
INSTANTIATE_TEST_SUITE_P(Services, CloudCopyTest, ::testing::ValuesIn(kServiceKinds),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace glint::test
