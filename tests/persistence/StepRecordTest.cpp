/*
 * Checks how the step size carries over between app sessions through a shared in-memory store. The
 * record is put there by an earlier session or by hand, then Boot runs and StepSize is read back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "AppSession.h"
#include "engine/MemoryPreferences.h"
#include "hunt/StepSize.h"

namespace {

using glint::StepSize;
using glint::test::AppSession;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Optional;

constexpr const char* kStepKey = "StepSize+UserData";

TEST(StepRecordTest, TheStepIsKeptInARecordOfItsOwn) {
  auto store = std::make_shared<engine::MemoryPreferences>();
  {
    // This scope destroys the first session before the next is built, while the test's own pointer
    // keeps the store alive.
    AppSession session(store);
    session.Boot();
    StepSize::Instance()->ChangeValue("7");
    session.Quit();
  }
  // The whole text is compared, so an extra field or different spacing fails too.
  EXPECT_THAT(store->GetString(kStepKey), Optional(std::string(R"({"step":7})")));
  AppSession next(store);
  next.Boot();
  EXPECT_EQ(StepSize::Instance()->value(), 7);
}

TEST(StepRecordTest, AStoredStepOutOfRangeCountsOneByOneAndSaysSo) {
  for (const char* stored : {R"({"step":0})", R"({"step":-4})", R"({"step":10000})"}) {
    SCOPED_TRACE(stored);
    auto store = std::make_shared<engine::MemoryPreferences>();
    store->SetString(kStepKey, stored);
    AppSession session(store);
    session.Boot();
    EXPECT_EQ(StepSize::Instance()->value(), 1);
    // ElementsAre with one matcher demands exactly one warning, so a repeated or unrelated one
    // fails.
    EXPECT_THAT(session.Lines(engine::LogLevel::Warning),
                ElementsAre(HasSubstr("El paso guardado no es válido")));
  }
}

TEST(StepRecordTest, AStoredStepInRangeLoadsWithoutAWord) {
  auto store = std::make_shared<engine::MemoryPreferences>();
  store->SetString(kStepKey, R"({"step":10})");
  AppSession session(store);
  session.Boot();
  EXPECT_EQ(StepSize::Instance()->value(), 10);
  EXPECT_THAT(session.Lines(engine::LogLevel::Warning), IsEmpty());
}

}  // namespace
