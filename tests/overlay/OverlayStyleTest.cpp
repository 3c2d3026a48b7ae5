/*
 * Drives the overlay's style settings in a started app: typed ports, text size, colour, outline
 * and the lines shown. Changes go in through the OverlayStyle instance and are read back through
 * style(), or from the stored record after a save. A stored style has to be in the preferences
 * before Start, because that is when it is read and mended.
 */
#include "overlay/OverlayStyle.h"

#include <gtest/gtest.h>

#include <string>

#include "ScreenApp.h"
#include "persistence/DataManager.h"

namespace {

using glint::OverlayStyle;

class OverlayStyleTest : public ScreenApp {
 protected:
  // Each test starts the app itself, some on a stored style.
  void SetUp() override {}
  static OverlayStyle& style() { return *OverlayStyle::Instance(); }
};

TEST_F(OverlayStyleTest, OnlyAPortAnOrdinaryProgramMayTakeIsKept) {
  Start();
  struct Case {
    const char* typed;
    bool taken;
    int port;
  };
  // The cases share one style and run in order, so a refused entry must leave the port of the last
  // accepted one, 65535 from the third case.
  for (const Case& c :
       {Case{"18931", true, 18931}, Case{"1024", true, 1024}, Case{"65535", true, 65535},
        Case{"1023", false, 65535}, Case{"65536", false, 65535}, Case{"80", false, 65535},
        Case{"12ab", false, 65535}, Case{"", false, 65535}, Case{" 9000", false, 65535}}) {
    EXPECT_EQ(style().ChangePort(c.typed), c.taken) << c.typed;
    EXPECT_EQ(style().style().port, c.port) << c.typed;
  }
}

TEST_F(OverlayStyleTest, SizeStaysInRangeAndTheColoursComeRound) {
  Start();
  int changes = 0;
  auto counted = style().onStyleChanged.Subscribe([&changes] { ++changes; });
  style().ChangeTextSize(100);
  EXPECT_EQ(style().style().textSize, OverlayStyle::kLargestText);
  style().ChangeTextSize(-100);
  EXPECT_EQ(style().style().textSize, OverlayStyle::kSmallestText);
  for (std::string_view colour : OverlayStyle::kColours) {
    EXPECT_EQ(style().style().colour, colour);
    style().NextColour();
  }
  EXPECT_EQ(style().style().colour, OverlayStyle::kColours[0]);
  style().ChangeLine(OverlayStyle::Line::Game);
  EXPECT_TRUE(style().Shows(OverlayStyle::Line::Game));
  // Three changes come from the two size steps and the line toggle, and one more from each
  // NextColour, the one that wraps round included.
  EXPECT_EQ(changes, 3 + static_cast<int>(std::size(OverlayStyle::kColours)));
}

TEST_F(OverlayStyleTest, TheStyleIsARecordOfItsOwnAndABadOneIsMended) {
  platform_.preferences().SetString(
      OverlayStyle::UserData::key,
      R"({"port":80,"textSize":500,"colour":"red;x","outline":false,"game":true})");
  Start();
  EXPECT_EQ(style().style().port, OverlayStyle::kDefaultPort);
  EXPECT_EQ(style().style().textSize, OverlayStyle::kLargestText);
  EXPECT_EQ(style().style().colour, OverlayStyle::kColours[0]);
  EXPECT_FALSE(style().style().outline);
  EXPECT_TRUE(style().Shows(OverlayStyle::Line::Game));
  style().ChangeOutline();
  glint::DataManager::SaveAllUserData();
  // Port, size and colour are the mended values, outline is the stored false flipped by
  // ChangeOutline, and the lines the stored text did not mention come out as true.
  EXPECT_EQ(platform_.preferences().GetString(OverlayStyle::UserData::key),
            R"({"port":8931,"textSize":96,"colour":"#FFFFFF","outline":true,"encounters":true,)"
            R"("odds":true,"chance":true,"method":true,"game":true,"elapsed":true})");
}

}  // namespace
