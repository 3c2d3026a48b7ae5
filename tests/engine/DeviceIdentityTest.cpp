#include "engine/DeviceIdentity.h"

#include <gtest/gtest.h>

#include <fstream>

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
  std::ofstream(folder_.path() / "device-id").flush();
  const std::string made = engine::LoadOrCreateDeviceIdentifier(folder_.path());
  EXPECT_EQ(made.size(), 32u);
  EXPECT_EQ(engine::LoadOrCreateDeviceIdentifier(folder_.path()), made);
}

}  // namespace
