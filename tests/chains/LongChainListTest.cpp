/*
 * Scrolls a list of 5000 saved chains and checks that a handful of row objects is enough to show
 * it. The chains are named by their position, so a row's name tells where it ought to stand, and
 * ExpectRowsMatchTheirChains compares that with where it does stand. The tests move the list by
 * wheel, drag and fling and repeat this check, since a reused row could keep the chain or the
 * place it had before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChainListApp.h"
#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"
#include "screens/ChainRow.h"

namespace {

using glint::ChainUI;

constexpr int kChains = 5000;
// The space above the first row: row i starts at 8 plus i times the row height.
constexpr float kPadding = 8.0f;

// Thousands of saved chains: the list keeps only the rows in view and reuses them.
class LongChainListTest : public glint::test::ChainListApp {
 protected:
  void SetUp() override {
    Start(Numbered(kChains));
    OpenList();
  }

  // Its children are the row objects that exist, so their number shows whether rows are reused or
  // newly made. The list must be open, as the lookup result is dereferenced.
  engine::GameObject& Content() {
    return *app().engine().scene().Find("Menus/ChainMenu/ChainMenuUI/ChainScroll/chainsParent");
  }
  // Skips the five characters of "Hunt ", so "Hunt 4999" gives 4999.
  int IndexOf(const ChainUI& row) { return std::stoi(row.chain()->name().substr(5)); }
  // Positive notches move towards the oldest chain at the top, negative ones towards the newest.
  void Wheel(float notches) {
    engine::Engine& engine = app().engine();
    engine.ui().events().DispatchPointer(
        engine.scene(), {{engine::PointerEvent::Kind::Scroll, {360, 700}, {0, notches}}});
    RunFrames(1);
  }

  // Every row stands where its chain's place in the list puts it, and the rows shown are one
  // unbroken run of chains that covers the view.
  void ExpectRowsMatchTheirChains() {
    const std::vector<ChainUI*> rows = Rows();
    ASSERT_FALSE(rows.empty());
    // Positions are measured from the content's top, which moves with the rows, so the check holds
    // at any scroll offset.
    const float contentTop = RectOf(Content()).y;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int index = IndexOf(*rows[i]);
      EXPECT_FLOAT_EQ(Top(*rows[i]) - contentTop, kPadding + index * glint::kChainRowHeight);
      if (i > 0) {
        EXPECT_EQ(index, IndexOf(*rows[i - 1]) + 1);
      }
    }
    const engine::ui::Rect view =
        RectOf(*app().engine().scene().Find("Menus/ChainMenu/ChainMenuUI/ChainScroll"));
    // The padding is allowed for because at either end of the list it, and not a row, touches the
    // edge of the view.
    EXPECT_LE(Top(*rows.front()), view.y + kPadding);
    EXPECT_GE(Top(*rows.back()) + glint::kChainRowHeight, view.bottom() - kPadding);
  }
};

TEST_F(LongChainListTest, OnlyTheRowsInViewExistAndTheListOpensOnTheNewest) {
  EXPECT_LE(Content().children().size(), 10u);
  EXPECT_EQ(Rows().back()->chain()->name(), "Hunt 4999");
  ExpectRowsMatchTheirChains();
}

TEST_F(LongChainListTest, OpenedAtTheNewestItSaysSoAndShowsWhereItStandsUntilTheUserScrolls) {
  engine::GameObject& view =
      *app().engine().scene().Find("Menus/ChainMenu/ChainMenuUI/ChainScroll");
  engine::GameObject& note = *view.FindChild("NewestLast");
  engine::GameObject& thumb = *view.FindChild("ScrollIndicator/Thumb");
  EXPECT_TRUE(note.ActiveInHierarchy());
  EXPECT_TRUE(thumb.ActiveInHierarchy()) << "the indicator shows the list's end on opening";
  // The thumb ends 12 pixels above the view's lower edge, give or take one, when the list is at
  // its end.
  EXPECT_NEAR(RectOf(thumb).bottom(), RectOf(view).bottom() - 12, 1);
  Wheel(1);
  EXPECT_FALSE(note.ActiveInHierarchy());
  RunFrames(60);
  EXPECT_FALSE(thumb.ActiveInHierarchy()) << "it fades once the list rests";
}

// The number of row objects is taken after a first drag away from the end and must be the same
// after all the scrolling.
TEST_F(LongChainListTest, ScrollingAnywhereShowsTheRightChainsWithTheSameRows) {
  Drag({360, 500}, 0, 300);
  RunFrames(90);
  // Mid-list a row more fits in the view than at its end; from then on no row is made.
  const std::size_t made = Content().children().size();
  EXPECT_LE(made, 10u);
  for (int fling = 0; fling < 6; ++fling) {
    Drag({360, 500}, 0, 700);
    // Alternates between checking shortly after the release and checking after a longer run of
    // frames, so rows are tested at both moments.
    RunFrames(fling % 2 == 0 ? 4 : 90);
    ExpectRowsMatchTheirChains();
  }
  EXPECT_LT(IndexOf(*Rows().front()), kChains - 20) << "the flings went some way up";
  // Far more than the list's length, so the offset has to stop at the first chain.
  Wheel(1000000);
  EXPECT_EQ(Rows().front()->chain()->name(), "Hunt 0");
  ExpectRowsMatchTheirChains();
  Wheel(-3);
  ExpectRowsMatchTheirChains();
  EXPECT_EQ(Content().children().size(), made);
}

// The row under the finger leaves the view during the drag and may be reused for another chain,
// yet the drag must go on for its full 2400 pixels. Dragging down lowers the offset, and it must
// keep falling after the release.
TEST_F(LongChainListTest, ADragThatCarriesItsRowOutOfViewScrollsAllTheWayAndGlidesOn) {
  engine::GameObject& view =
      *app().engine().scene().Find("Menus/ChainMenu/ChainMenuUI/ChainScroll");
  const auto& scroll = *view.GetComponent<engine::ui::ScrollView>();
  const float before = scroll.offset();
  // From a row's card, twice the height of the view.
  Drag(RectOf(view).center(), 0, 2400);
  EXPECT_NEAR(before - scroll.offset(), 2400, 1);
  const float released = scroll.offset();
  RunFrames(30);
  EXPECT_LT(scroll.offset(), released);
  ExpectRowsMatchTheirChains();
}

}  // namespace
