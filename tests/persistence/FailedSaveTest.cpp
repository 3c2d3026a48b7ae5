#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppSession.h"
#include "FileSizeLimit.h"
#include "RecordingPreferences.h"
#include "TempFolder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "hunt/ShinyManager.h"
#include "persistence/DataManager.h"
#include "sqlite/PreferencesStore.h"

namespace {

using glint::DataManager;
using glint::test::AppSession;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Optional;

constexpr const char* kHuntKey = "ShinyManager+UserData";
constexpr auto kRetry = std::chrono::duration<double>(DataManager::kSaveRetrySeconds);

// The messages of the notices on screen, oldest first.
std::vector<std::string> Notices(AppSession& session) {
  std::vector<std::string> shown;
  const engine::GameObject* notices = session.app().engine().scene().Find("Notices");
  if (notices == nullptr) return shown;
  for (const auto& notice : notices->children())
    if (const engine::GameObject* message = notice->FindChild("Card/Message"))
      shown.push_back(message->GetComponent<engine::ui::Text>()->text());
  return shown;
}

void PauseAndResume(AppSession& session) { session.Pause(std::chrono::seconds(1)); }

void RunFor(AppSession& session, std::chrono::duration<double> time) {
  session.app().RunFor(time.count());
}

// A full disk after the store opened: the user sees why at once, the count stays on screen, no
// save is logged as landed, and the retries keep it until room returns.
TEST(FailedSaveTest, AFullDiskIsShownAtOnceAndTheCountLandsOnceThereIsRoom) {
  glint::test::TempFolder folder;
  AppSession session(sqlite::OpenPreferencesStore(folder.path()));
  session.Boot();
  PauseAndResume(session);
  glint::ShinyManager::Instance()->ChangeChainValue("40");
  auto full = std::make_optional<glint::test::FileSizeLimit>(1024);

  PauseAndResume(session);
  EXPECT_THAT(session.store().GetString(kHuntKey), Optional(Not(HasSubstr("\"chain\":40"))));
  ASSERT_EQ(Notices(session).size(), 1u);
  EXPECT_THAT(Notices(session).front(), HasSubstr("storage is full"));
  EXPECT_TRUE(DataManager::Instance()->saveFailing());
  EXPECT_THAT(session.Lines(engine::LogLevel::Info),
              Contains("Guardado ShinyManager+UserData").Times(1));

  // Still full: tried again, but told only once.
  PauseAndResume(session);
  RunFor(session, kRetry * 2);
  EXPECT_EQ(Notices(session).size(), 1u);
  EXPECT_EQ(glint::ShinyManager::Instance()->chain(), 40);

  full.reset();
  RunFor(session, kRetry);
  EXPECT_THAT(session.store().GetString(kHuntKey), Optional(HasSubstr("\"chain\":40")));
  EXPECT_FALSE(DataManager::Instance()->saveFailing());
  EXPECT_THAT(session.Lines(engine::LogLevel::Info),
              Contains("Guardado ShinyManager+UserData").Times(2));
}

// Each reason the device gives is the one the user reads; a later failure, after a save that
// landed, is told again.
TEST(FailedSaveTest, TheNoticeSaysWhyAndComesBackForAFailureAfterASaveThatLanded) {
  struct Case {
    engine::WriteFailure failure;
    const char* says;
  };
  const Case cases[] = {
      {engine::WriteFailure::kStorageFull, "storage is full"},
      {engine::WriteFailure::kReadOnly, "can no longer be written"},
      {engine::WriteFailure::kDeviceError, "reported an error"},
  };
  auto store = std::make_shared<glint::test::RecordingPreferences>();
  AppSession session(store);
  session.Boot();
  std::size_t shown = 0;
  for (const Case& c : cases) {
    store->refuseCommits = c.failure;
    PauseAndResume(session);
    ASSERT_EQ(Notices(session).size(), ++shown);
    EXPECT_THAT(Notices(session).back(), HasSubstr(c.says));
    store->refuseCommits.reset();
    PauseAndResume(session);
    EXPECT_FALSE(DataManager::Instance()->saveFailing());
  }
}

}  // namespace
