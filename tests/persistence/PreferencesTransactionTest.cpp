// What a transaction lands on both stores: the in-memory one and the device's SQLite file.
#include "engine/Preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "TempFolder.h"
#include "engine/MemoryPreferences.h"
#include "sqlite/PreferencesStore.h"
#include "sqlite/SqlitePreferences.h"

namespace {

using ::testing::Optional;

// One kind of store to run the tests on. The name becomes the suffix of the test's name, and open
// is a plain function pointer, so the lambdas given for it cannot capture anything and get the
// folder as an argument.
struct StoreKind {
  const char* name;
  std::unique_ptr<engine::Preferences> (*open)(const glint::test::TempFolder& folder);
};

class PreferencesTransactionTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  // Opening can yield null, and a fatal assertion here keeps the test body from running on a null
  // store. The value "before" is what a rollback has to bring back.
  void SetUp() override {
    ASSERT_NE(store_, nullptr);
    store_->SetString("kept", "before");
  }

  // Declared before store_, whose initializer uses it; the reverse order of destruction also
  // closes the store before the folder object goes.
  glint::test::TempFolder folder_;
  std::unique_ptr<engine::Preferences> store_ = GetParam().open(folder_);
};

// The guard is left by the exception without a Commit, so its destructor has to roll back both the
// overwritten key and the new one.
TEST_P(PreferencesTransactionTest, AnExceptionInsideTheGuardUndoesEveryWriteOfIt) {
  try {
    engine::PreferencesTransaction transaction(*store_);
    store_->SetString("kept", "half");
    store_->SetString("added", "half");
    throw std::runtime_error("a save handler failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_THAT(store_->GetString("kept"), Optional(std::string("before")));
  EXPECT_FALSE(store_->HasKey("added"));

  // A second guard on the same store shows that the rollback left no transaction open: had the
  // nesting depth stayed above zero, this Commit would not be the outermost one.
  engine::PreferencesTransaction next(*store_);
  store_->SetString("added", "whole");
  EXPECT_TRUE(next.Commit());
  EXPECT_THAT(store_->GetString("added"), Optional(std::string("whole")));
}

// The inner guard ends without Commit, which dooms the whole nest. Even "later", written after the
// inner guard has gone, is dropped, and the outer Commit reports this by returning false.
TEST_P(PreferencesTransactionTest, AnInnerRollbackAbandonsTheOutermostTransaction) {
  engine::PreferencesTransaction outer(*store_);
  store_->SetString("kept", "outer");
  {
    engine::PreferencesTransaction inner(*store_);
    store_->SetString("added", "inner");
  }
  store_->SetString("later", "outer");
  EXPECT_FALSE(outer.Commit());
  EXPECT_THAT(store_->GetString("kept"), Optional(std::string("before")));
  EXPECT_FALSE(store_->HasKey("added"));
  EXPECT_FALSE(store_->HasKey("later"));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PreferencesTransactionTest,
    ::testing::Values(
        StoreKind{"memory",
                  [](const glint::test::TempFolder&) -> std::unique_ptr<engine::Preferences> {
                    return std::make_unique<engine::MemoryPreferences>();
                  }},
        StoreKind{
            "sqlite",
            [](const glint::test::TempFolder& folder) -> std::unique_ptr<engine::Preferences> {
              // The reason for a failed opening is dropped here; SetUp notices the null pointer.
              sqlite::StoreFailure failure;
              return sqlite::SqlitePreferences::Open(folder.path() / sqlite::kPreferencesFileName,
                                                     failure);
            }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
