#include "engine/DeviceIdentity.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

class DeviceIdentityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/glint-identity-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

TEST_F(DeviceIdentityTest, IsMadeOnceAndKept) {
  const std::string first = engine::LoadOrCreateDeviceIdentifier(folder_ / "data");
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(engine::LoadOrCreateDeviceIdentifier(folder_ / "data"), first);
  EXPECT_NE(engine::LoadOrCreateDeviceIdentifier(folder_ / "other"), first);
}

TEST_F(DeviceIdentityTest, AnEmptyFileGetsANewIdentifier) {
  std::ofstream(folder_ / "device-id").flush();
  const std::string made = engine::LoadOrCreateDeviceIdentifier(folder_);
  EXPECT_EQ(made.size(), 32u);
  EXPECT_EQ(engine::LoadOrCreateDeviceIdentifier(folder_), made);
}

}  // namespace
