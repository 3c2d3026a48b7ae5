/*
 * Pins down how the lock on a data folder is taken, refused and given back. Acquire returns a
 * filled optional to the first caller and an empty one while that holder lives, with the reason in
 * error and, when asked, the kind of refusal. The lock lasts as long as the holder object, so the
 * tests steer it with scopes, moves and reset.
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
    // Destroys the moved-from holder; the lock must stay with its new owner.
    first.reset();
    EXPECT_FALSE(engine::DataFolderLock::Acquire(data, error).has_value());
  }
  // The block's end destroyed the moved holder, which frees the folder.
  EXPECT_TRUE(engine::DataFolderLock::Acquire(data, error).has_value()) << error;
}

// Only another holder means another copy: a lock file that cannot be made is another matter,
// which the app meets by only reading its store.
TEST(DataFolderLockTest, ARefusalTellsAnotherHolderFromALockFileThatCannotBeMade) {
  glint::test::TempFolder folder;
  const std::filesystem::path data = folder.path() / "data";
  std::string error;
  engine::DataFolderLock::Refusal refusal{};
  const std::optional<engine::DataFolderLock> held = engine::DataFolderLock::Acquire(data, error);
  ASSERT_TRUE(held.has_value()) << error;
  EXPECT_FALSE(engine::DataFolderLock::Acquire(data, error, &refusal).has_value());
  EXPECT_EQ(refusal, engine::DataFolderLock::Refusal::kHeldElsewhere);

  const std::filesystem::path blocked = folder.path() / "blocked";
  // A directory under the lock file's name makes opening it fail while nobody holds the lock.
  std::filesystem::create_directories(blocked / "glint.lock");
  EXPECT_FALSE(engine::DataFolderLock::Acquire(blocked, error, &refusal).has_value());
  EXPECT_EQ(refusal, engine::DataFolderLock::Refusal::kCannotLock);
  EXPECT_THAT(error, HasSubstr("cannot open the lock file"));
}

}  // namespace
