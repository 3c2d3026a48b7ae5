#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <tuple>

#include "DeviceOnService.h"
#include "engine/MemoryPreferences.h"
#include "engine/RecordJson.h"
#include "frame/ResourceManager.h"
#include "hunt/ShinyManager.h"
#include "persistence/DataManager.h"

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
constexpr const char* kTimestampKey = "DataManager+UserData";
constexpr const char* kRecordKeys[] = {
    "ShinyManager+UserData",    "TimeManager+UserData",    "ChainManager+UserData",
    "LanguageManager+UserData", "OptionsManager+UserData", "ServerManager+UserData",
    "StepSize+UserData",        "OverlayStyle+UserData",   "OverlayManager+UserData",
    "GlobalKeys+UserData",      "MiniMode+UserData"};

std::shared_ptr<engine::Preferences> NewStore() {
  return std::make_shared<engine::MemoryPreferences>();
}

ShinyManager& Hunt() { return *ShinyManager::Instance(); }

class CloudCopyTest : public ::testing::TestWithParam<ServiceKind> {
 protected:
  // Starts the device of `store` with its wall clock `at` after the service's start, and boots
  // it to the hunt screen.
  std::unique_ptr<DeviceOnService> Launch(const std::shared_ptr<engine::Preferences>& store,
                                          seconds at, Device device = Device::NeverSignedIn) {
    auto launched = std::make_unique<DeviceOnService>(*service_, store, device);
    launched->session().platform().SetUtcNow(kServiceStart + at);
    return launched;
  }
  static void Boot(DeviceOnService& device) {
    device.app().RunFor(kBootSeconds);
    EXPECT_EQ(ResourceManager::Instance()->GetCurrentMenu(), "MainMenu");
  }
  // Counts on the hunt screen and goes to the background, which saves.
  static void CountAndSave(DeviceOnService& device, int chain) {
    Hunt().SetChain(chain);
    device.session().Pause(1s);
  }

  std::unique_ptr<service::test::ServiceEndpoint> service_ = GetParam().start();
};

TEST_P(CloudCopyTest, AHuntCountedOnOneInstallComesBackOnASecondOfTheSameDevice) {
  {
    auto first = Launch(NewStore(), 0s);
    Boot(*first);
    CountAndSave(*first, 3);
  }
  auto second = Launch(NewStore(), 60s);
  Boot(*second);
  EXPECT_EQ(Hunt().chain(), 3);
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
    CountAndSave(*second, 8);
  }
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
  device->network().refused.insert("UpdateUserData");
  CountAndSave(*device, 5);
  EXPECT_THAT(store->GetString("ShinyManager+UserData"),
              Optional(::testing::HasSubstr("\"chain\":5")));
  EXPECT_THAT(CloudCopyOf(*service_), IsEmpty());

  device->network().refused.clear();
  device->session().Pause(1s);
  const auto cloud = CloudCopyOf(*service_);
  EXPECT_EQ(cloud.size(), std::size(kRecordKeys));
  for (const char* key : kRecordKeys) {
    ASSERT_TRUE(cloud.contains(key)) << key;
    EXPECT_THAT(store->GetString(key), Optional(cloud.at(key).value)) << key;
  }
  EXPECT_FALSE(cloud.contains(kTimestampKey));
}

TEST_P(CloudCopyTest, ACloudCopyThatCannotBeFetchedGivesWayToTheLocalOne) {
  const auto store = NewStore();
  {
    auto device = Launch(store, 0s);
    Boot(*device);
    CountAndSave(*device, 4);
  }
  service_->AdvanceClock(120s);
  {
    auto other = Launch(NewStore(), 120s);
    Boot(*other);
    CountAndSave(*other, 9);
  }
  auto device = Launch(store, 130s, Device::Returning);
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
  const int sentAtBoot = device->network().sent;
  CountAndSave(*device, 6);
  EXPECT_EQ(device->network().sent, sentAtBoot);
  EXPECT_THAT(store->GetString("ShinyManager+UserData"),
              Optional(::testing::HasSubstr("\"chain\":6")));
  EXPECT_TRUE(store->HasKey(kTimestampKey));
}

// A record that the app-wide title data may carry.
struct TitleRecord {
  static constexpr std::string_view key = "TitleRecord+UserData";
  int bonus = 0;
  static constexpr auto Fields() { return std::tuple{engine::Field("bonus", &TitleRecord::bonus)}; }
};

// A title-data handler, as a module would register one, keeping what it was handed.
class TitleReader {
 public:
  TitleReader()
      : subscription_(DataManager::Instance()->onLoadTitleData.Subscribe([this] {
          DataManager::LoadTitleData<TitleRecord>(
              [this](const TitleRecord& record) { bonus = record.bonus; });
        })) {}
  std::optional<int> bonus;

 private:
  engine::Subscription subscription_;
};

TEST_P(CloudCopyTest, TitleDataIsHandedOutAndCachedForAStartWithoutTheService) {
  service::TitleContent content;
  content.titleId = BackendIdentity{}.titleId;
  content.titleData = {{std::string(TitleRecord::key), R"({"bonus":7})"}};
  service_->LoadContent(content);
  const auto store = NewStore();
  {
    auto device = Launch(store, 0s);
    TitleReader reader;
    Boot(*device);
    EXPECT_THAT(reader.bonus, Optional(7));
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
  store->SetString(TitleRecord::key, R"({"bonus":3})");
  auto device = Launch(store, 0s);
  TitleReader reader;
  Boot(*device);
  EXPECT_THAT(reader.bonus, Optional(0));
}

INSTANTIATE_TEST_SUITE_P(Services, CloudCopyTest, ::testing::ValuesIn(kServiceKinds),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace glint::test
