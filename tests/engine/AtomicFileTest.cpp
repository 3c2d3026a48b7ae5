/*
 * Checks that engine::WriteAtomically puts the whole new content in place, or fails with a reason
 * and leaves nothing behind. Each test works in its own temporary folder, then reads files back or
 * lists the folder to see what the write left there.
 */
#include "engine/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

// The names in the folder, for telling that no temporary file was left behind.
std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // The order in which a directory is iterated is unspecified, so the names are sorted to make
  // comparisons stable.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFileTest, ReplacesTheFileWholeAndLeavesNothingElse) {
  glint::test::TempFolder folder;
  const std::filesystem::path file = folder.Write("out.json", "old");
  std::string error;
  ASSERT_TRUE(engine::WriteAtomically(file, "new", error)) << error;
  EXPECT_EQ(folder.ReadFile("out.json"), "new");
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"out.json"});
}

// A file or a link left where a fixed temporary name would be is never written through.
TEST(AtomicFileTest, AnythingAtATemporaryNameIsLeftAlone) {
  glint::test::TempFolder folder;
  const std::filesystem::path victim = folder.Write("victim", "keep");
  // A writer that opened this name would follow the link and put "new" into the victim file.
  std::filesystem::create_symlink(victim, folder.path() / "out.json.tmp");
  std::string error;
  ASSERT_TRUE(engine::WriteAtomically(folder.path() / "out.json", "new", error)) << error;
  EXPECT_EQ(folder.ReadFile("victim"), "keep");
  // The link itself must survive too: a writer that deleted or replaced it would still leave the
  // victim's content intact.
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "out.json.tmp"));
  EXPECT_EQ(folder.ReadFile("out.json"), "new");
}

TEST(AtomicFileTest, AWriteThatCannotBeMadeSaysWhyAndLeavesNothing) {
  glint::test::TempFolder folder;
  std::string error;
  EXPECT_FALSE(engine::WriteAtomically(folder.path() / "missing" / "out.json", "new", error));
  EXPECT_FALSE(error.empty());
  // The empty listing also shows that the absent parent folder was not created along the way.
  EXPECT_TRUE(Names(folder.path()).empty());
}

}  // namespace
