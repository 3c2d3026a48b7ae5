/*
 * Checks the identifier kept in the data folder's "device-id" file. It is made on the first call
 * and read back afterwards, and a file that holds no whole identifier leads to a new one. Most
 * tests therefore load twice: the second call shows that the new identifier was really stored.
 */
#include "engine/DeviceIdentity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "FileSizeLimit.h"
#include "TempFolder.h"

namespace {

class DeviceIdentityTest : public ::testing::Test {
 protected:
  glint::test::TempFolder folder_;
};

TEST_F(DeviceIdentityTest, IsMadeOnceAndKept) {
  const std::string first = engine::LoadOrCreateDeviceIdentifier(folder_.path() / "data");
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(engine::LoadOrCreateDeviceIdentifier(folder_.path() / "data"), first);
  EXPECT_NE(engine::LoadOrCreateDeviceIdentifier(folder_.path() / "other"), first);
}

TEST_F(DeviceIdentityTest, AnEmptyFileGetsANewIdentifier) {
  // The temporary stream creates the file and closes it again without writing, which leaves it
  // empty.
  std::ofstream(folder_.path() / "device-id").flush();
  const std::string made = engine::LoadOrCreateDeviceIdentifier(folder_.path());
  EXPECT_EQ(made.size(), 32u);
  EXPECT_EQ(engine::LoadOrCreateDeviceIdentifier(folder_.path()), made);
}

TEST_F(DeviceIdentityTest, AWriteCutShortLeavesNoPartialIdentifier) {
  {
    // Room for half an identifier, as a kill in the middle of the write would leave.
    const glint::test::FileSizeLimit limit(16);
    // The returned value is not looked at; what matters is what this call leaves on disk for the
    // next one.
    engine::LoadOrCreateDeviceIdentifier(folder_.path());
  }
  const std::string next = engine::LoadOrCreateDeviceIdentifier(folder_.path());
  EXPECT_EQ(next.size(), 32u);
  EXPECT_EQ(engine::LoadOrCreateDeviceIdentifier(folder_.path()), next);
}

TEST_F(DeviceIdentityTest, AFileWithoutAnIdentifierIsKeptAsideAndReplaced) {
  // The first text is too short at 8 characters instead of 32. The second contains a zero byte, so
  // its length of 5 is given; otherwise the string would end at that byte.
  for (const std::string& garbled : {std::string("0123abcd"), std::string("\xff\xfe\0id", 5)}) {
    SCOPED_TRACE(garbled);
    folder_.Write("device-id", garbled);
    const std::string made = engine::LoadOrCreateDeviceIdentifier(folder_.path());
    EXPECT_EQ(made.size(), 32u);
    EXPECT_EQ(engine::LoadOrCreateDeviceIdentifier(folder_.path()), made);
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
      if (entry.path().filename().string().starts_with("device-id.unreadable-"))
        kept.push_back(entry.path().filename().string());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(folder_.ReadFile(kept.front()), garbled);
    // Removed so that the next round again finds exactly one file set aside.
    std::filesystem::remove(folder_.path() / kept.front());
  }
}

}  // namespace
