/*
 * Checks that the compiled-in driver names are narrowed to a comma-separated list of those that
 * can show a window, with order and spelling kept.
 */
#include "sdl/DisplayDrivers.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayDriversTest, OnlyDriversThatShowAWindowAreTried) {
  const std::vector<std::string> compiled = {"x11",       "wayland", "KMSDRM",
                                             "offscreen", "dummy",   "evdev"};
  const struct {
    bool runtimeFolder;
    const char* expected;
  } cases[] = {
      {true, "x11,wayland,KMSDRM"},
      // Wayland cannot connect without the runtime folder; trying only prints noise.
      {false, "x11,KMSDRM"},
  };
  for (const auto& testCase : cases)
    EXPECT_EQ(sdl::VisibleDisplayDrivers(compiled, {.hasRuntimeFolder = testCase.runtimeFolder}),
              testCase.expected)
        << testCase.runtimeFolder;
}

TEST(DisplayDriversTest, ABuildWithOnlyInvisibleDriversHasNoneToTry) {
  // With nothing left, the result is an empty string, even though the runtime folder is there.
  EXPECT_EQ(sdl::VisibleDisplayDrivers({"offscreen", "dummy"}, {.hasRuntimeFolder = true}), "");
}

}  // namespace
