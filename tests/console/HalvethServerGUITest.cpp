/*
 * Drives the backend console by its controls' names and checks the texts its frames draw. Press
 * queues a press and runs three frames, so an expectation after it reads what the console shows
 * once the press has been handled. The menu and unavailable sign-in suites run once for each
 * parameter, while the remaining tests use the fixture directly. What the console sent or logged
 * is read from the recorder and the log that the fixture inherits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "ConsoleFixture.h"

namespace glint::test {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

struct MenuEntry {
  const char* button;
  const char* heading;
};

void PrintTo(const MenuEntry& c, std::ostream* out) { *out << c.button; }

class ConsolePageTest : public ConsoleFixture, public ::testing::WithParamInterface<MenuEntry> {};

TEST_P(ConsolePageTest, OpensFromTheMenuAndGoesBackToIt) {
  // Nothing has been pressed yet, and in this test it is otherwise Press that runs the frames that
  // draw the menu.
  RunFrames();
  ASSERT_TRUE(Shows("Options"));
  EXPECT_FALSE(Shows("Back"));
  Press(GetParam().button);
  EXPECT_TRUE(Shows(GetParam().heading));
  EXPECT_TRUE(Shows("Back"));
  Press("Back");
  EXPECT_TRUE(Shows("Options"));
  EXPECT_FALSE(Shows("Back"));
}

INSTANTIATE_TEST_SUITE_P(Menu, ConsolePageTest,
                         ::testing::Values(MenuEntry{"Login", "Login"},
                                           MenuEntry{"User/Friends", "User/Friends"},
                                           MenuEntry{"Statistics", "Statistics"},
                                           MenuEntry{"Player Data", "Player Data"},
                                           MenuEntry{"Leaderboards", "Leaderboards & Prize Tables"},
                                           MenuEntry{"Purchase/Items", "Purchase/Items"},
                                           MenuEntry{"Content", "Content"}));

class UnavailableSignInTest : public ConsoleFixture,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(UnavailableSignInTest, IsShownButDoesNothing) {
  Press("Login");
  ASSERT_TRUE(Shows(GetParam()));
  Press(GetParam());
  // Three more frames after those in Press give a late request or log line time to turn up before
  // both are expected to be empty.
  RunFrames();
  EXPECT_THAT(recorder_.sentTexts(), IsEmpty());
  EXPECT_THAT(log_, IsEmpty());
  // This text goes away after a sign-in, as the last test checks, so its presence shows the player
  // is still signed out.
  EXPECT_TRUE(Shows("User:"));
}

INSTANTIATE_TEST_SUITE_P(ThisDevice, UnavailableSignInTest,
                         ::testing::Values("iOS ID", "GameCenter"));

TEST_F(ConsoleFixture, TheHeadingSaysTheSystemItRunsOnBesideTheDeviceItActsAs) {
  RunFrames();
#if defined(__linux__) && !defined(__ANDROID__)
  EXPECT_TRUE(Shows("Dev: Android (on Linux)"));
#endif
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the heading has this prefix, whatever system name follows it.
  EXPECT_EQ(
      HalvethServerGUI::HeadingDevice(HalvethServerGUI::DeviceType::iOS).rfind("Dev: iOS (on ", 0),
      0u);
}

TEST_F(ConsoleFixture, SignedInShowsOnlyThatAndThePlayerInsteadOfLogin) {
  recorder_.Succeed(
      service::SignInResult{.playerId = "P-1", .ticket = "ticket", .lastLoginTime = {}});
  Press("Login");
  Press("Anonymous");
  EXPECT_THAT(log_, Contains(Info("Anonymous Login: Succes")));
  EXPECT_TRUE(Shows("Already Logged in"));
  EXPECT_FALSE(Shows("User:"));
  EXPECT_TRUE(Shows("P-1"));
  Press("Back");
  Press("Statistics");
  EXPECT_TRUE(Shows("P-1"));
  EXPECT_FALSE(Shows("Login"));
}

}  // namespace
}  // namespace glint::test
