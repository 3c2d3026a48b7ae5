// Finding, reading and removing a legacy save file in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LegacyFolder.h"
#include "persistence/legacy/LegacyReadError.h"
#include "persistence/legacy/LegacySaveFile.h"

namespace {

using glint::LegacyReadError;
using glint::LegacySaveFile;
using glint::test::LegacyFolder;

// The message of the error that reading the file gives, with its source checked.
std::string ReadError(const LegacySaveFile& file, const std::string& source) {
  try {
    // The document is dropped, as only the exception matters here.
    file.Read();
  } catch (const LegacyReadError& error) {
    EXPECT_EQ(error.source(), source);
    return error.what();
  }
  // GoogleTest's fatal failures need a void function. This one returns a string, so it records a
  // failure that is not fatal and then still has to return something.
  ADD_FAILURE() << file.path() << " read without an error";
  return "";
}

TEST(LegacySaveFile, LivesInTheSaveDataFolderOfTheDataFolder) {
  // Only the path is compared, so the folder need not exist.
  const LegacySaveFile file("/data/app", "GameInfo");
  EXPECT_EQ(file.path(), std::filesystem::path("/data/app/SaveData/GameInfo.dat"));
}

TEST(LegacySaveFile, ThereIsNoneWithoutADataFolderOrWithoutTheFile) {
  // Not a file at the root of the file system.
  EXPECT_FALSE(LegacySaveFile("", "GameInfo").Exists());
  LegacyFolder folder;
  EXPECT_FALSE(folder.File("GameInfo").Exists());
  // A single byte is enough, because looking for a file does not decode it. The file of another
  // name must not count as the one asked for.
  folder.Put("Other", {0x00});
  EXPECT_FALSE(folder.File("GameInfo").Exists());
  EXPECT_TRUE(folder.File("Other").Exists());
}

TEST(LegacySaveFile, AFileBiggerThanAnySaveIsRefusedUnread) {
  LegacyFolder folder;
  const LegacySaveFile file = folder.Put("GameInfo", {});
  // Growing the file sets its size without the test writing 16 MiB itself. The new size is one
  // byte over the limit: 16777216 + 1 = 16777217, the number in the message.
  std::filesystem::resize_file(file.path(), LegacySaveFile::kMaxBytes + 1);
  EXPECT_EQ(ReadError(file, "legacy save file"),
            file.path().string() + " holds 16777217 bytes, more than the 16777216 a save file " +
                "can hold");
}

TEST(LegacySaveFile, WhatCannotBeReadOrDecodedIsRefused) {
  LegacyFolder folder;
  const LegacySaveFile directory = folder.File("Folder");
  // A directory under the save file's name exists but cannot be read as a file, whatever rights
  // the test runs with.
  std::filesystem::create_directory(directory.path());
  EXPECT_TRUE(directory.Exists());
  EXPECT_NE(
      ReadError(directory, "legacy save file").find("cannot read " + directory.path().string()),
      std::string::npos);
  // An empty file passes the reading step and fails in the decoder, hence the other source and an
  // offset instead of a path.
  EXPECT_NE(ReadError(folder.Put("Empty", {}), "MS-NRBF reader").find("at offset 0"),
            std::string::npos);
}

TEST(LegacySaveFile, DeleteRemovesTheFileAndSaysWhenItCannot) {
  LegacyFolder folder;
  const LegacySaveFile file = folder.PutFixture("GameInfo", "v13_two_chains");
  EXPECT_TRUE(file.Delete());
  EXPECT_FALSE(file.Exists());
  // The file is already gone, so a second delete reports false instead of throwing.
  EXPECT_FALSE(file.Delete());
}

}  // namespace
