#include "sdl/QuitSignals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Each way a desktop session ends asks the app to quit, so it saves, instead of killing it.
class QuitSignalsTest : public ::testing::TestWithParam<int> {};

TEST_P(QuitSignalsTest, ASignalBecomesOneQuitRequest) {
  sdl::InstallQuitSignals();
  sdl::TakeQuitSignal();
  ASSERT_EQ(std::raise(GetParam()), 0);
  EXPECT_TRUE(sdl::TakeQuitSignal());
  EXPECT_FALSE(sdl::TakeQuitSignal());
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalsTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) {
                           switch (info.param) {
                             case SIGINT:
                               return "interrupt";
                             case SIGTERM:
                               return "terminate";
                             default:
                               return "hang_up";
                           }
                         });

}  // namespace
