/*
 * Checks the move of files from a nested "Glint" folder up into the data folder that contains it.
 * Files move one by one, a name already taken above is left where it was, and the nested folder
 * goes once it is empty. The result is false only in the case where another holder has locked the
 * nested folder.
 */
#include "automation/NestedDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "engine/DataFolderLock.h"

namespace {

namespace fs = std::filesystem;

// A data folder as an older version left it, with its own data one "Glint" level deeper.
void MakeNested(const glint::test::TempFolder& data) {
  fs::create_directory(data.path() / "Glint");
}

TEST(NestedDataFolderTest, AnOlderVersionsDataMovesUpAndItsFolderGoes) {
  glint::test::TempFolder data;
  MakeNested(data);
  data.Write("Glint/preferences.db", "hunts");
  data.Write("Glint/device-id", "phone");
  EXPECT_TRUE(glint::MoveNestedDataFolder(data.path()));
  EXPECT_EQ(data.ReadFile("preferences.db"), "hunts");
  EXPECT_EQ(data.ReadFile("device-id"), "phone");
  EXPECT_FALSE(fs::exists(data.path() / "Glint"));
}

TEST(NestedDataFolderTest, AFileAlreadyInTheDataFolderWinsAndTheOlderOneStays) {
  glint::test::TempFolder data;
  MakeNested(data);
  data.Write("preferences.db", "newer");
  data.Write("Glint/preferences.db", "older");
  data.Write("Glint/device-id", "phone");
  EXPECT_TRUE(glint::MoveNestedDataFolder(data.path()));
  EXPECT_EQ(data.ReadFile("preferences.db"), "newer");
  // The older file is not lost, which also means that its folder stays; device-id has no rival
  // above and still moves.
  EXPECT_EQ(data.ReadFile("Glint/preferences.db"), "older");
  EXPECT_EQ(data.ReadFile("device-id"), "phone");
}

TEST(NestedDataFolderTest, AFolderWithNothingNestedIsLeftAlone) {
  glint::test::TempFolder data;
  data.Write("preferences.db", "hunts");
  // Having nothing to move counts as success, so a start with an ordinary data folder goes on.
  EXPECT_TRUE(glint::MoveNestedDataFolder(data.path()));
  EXPECT_EQ(data.ReadFile("preferences.db"), "hunts");
}

TEST(NestedDataFolderTest, AnOlderCopyStillRunningKeepsItsDataAndThisCopyStops) {
  glint::test::TempFolder data;
  MakeNested(data);
  data.Write("Glint/preferences.db", "older");
  std::string error;
  // Holding the nested folder's lock plays the part of the older copy still running. The variable
  // must live until the end of the test, or the lock would be free before the move is tried.
  const auto older = engine::DataFolderLock::Acquire(data.path() / "Glint", error);
  ASSERT_TRUE(older) << error;
  EXPECT_FALSE(glint::MoveNestedDataFolder(data.path()));
  EXPECT_EQ(data.ReadFile("Glint/preferences.db"), "older");
  EXPECT_FALSE(fs::exists(data.path() / "preferences.db"));
}

}  // namespace
