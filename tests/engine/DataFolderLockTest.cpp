/*
 * Checks that a data folder's lock has one holder at a time, even within one process, and is
 * released when that holder is destroyed.
 */
#include "engine/DataFolderLock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TempFolder.h"

namespace {

using ::testing::HasSubstr;

TEST(DataFolderLockTest, OneHolderAtATimeAndFreeAgainWhenItEnds) {
  glint::test::TempFolder folder;
  const std::filesystem::path data = folder.path() / "data";
  std::string error;
  {
    std::optional<engine::DataFolderLock> first = engine::DataFolderLock::Acquire(data, error);
    ASSERT_TRUE(first.has_value()) << error;
    EXPECT_FALSE(engine::DataFolderLock::Acquire(data, error).has_value());
    EXPECT_THAT(error, HasSubstr("another copy of the app is using the data folder"));
    // Moving the holder keeps the lock.
    const engine::DataFolderLock moved = std::move(*first);
    // This destroys the moved-from object, which must not release the lock, since it now belongs
    // to moved.
    first.reset();
    EXPECT_FALSE(engine::DataFolderLock::Acquire(data, error).has_value());
  }
  EXPECT_TRUE(engine::DataFolderLock::Acquire(data, error).has_value()) << error;
}

}  // namespace
