/*
 * Drives the saved-chain list of a running app by touch and checks what its rows show, where they
 * lie and what the chain manager holds afterwards. A test first calls Start with the stored
 * chains, then OpenList, and only then looks rows up by chain name. Taps and drags start
 * animations, so the frames or seconds run after them decide which state is measured. Rows are
 * reused for other chains as the list scrolls or shrinks, so a test that scrolls far keeps the
 * chain or its name rather than relying on the row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChainListApp.h"
#include "backend/ServerManager.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ResourceManager.h"
#include "hunt/ShinyManager.h"
#include "screens/ChainRow.h"

namespace {

using glint::ChainUI;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ChainListTest : public glint::test::ChainListApp {
 protected:
  // Reads the label's stored text, with the component used unchecked, so the path must name a part
  // that has a Text. The markup test reads shownText() instead, because it is about what gets
  // drawn.
  std::string TextOf(const ChainUI& row, std::string_view path) {
    return Part(row, path).GetComponent<engine::ui::Text>()->text();
  }
  bool Shown(const ChainUI& row, std::string_view path) {
    return Part(row, path).ActiveInHierarchy();
  }
  // The opacity of the mode button tells the mode: 0.5 in normal mode and 1 in delete mode.
  float DeleteImageAlpha() {
    return app()
        .engine()
        .scene()
        .Find("Menus/ChainMenu/ChainMenuUI/ChangeDeleteMode")
        ->GetComponent<engine::ui::Image>()
        ->color()
        .a;
  }
  // The same control turns the mode on and off. The half second lets the cards finish sliding, so
  // that callers can compare positions straight away.
  void ToggleDeleteMode() {
    Tap(*app().engine().scene().Find("Menus/ChainMenu/ChainMenuUI/ChangeDeleteMode"));
    RunFor(0.5);
  }
};

// Each stored chain is name, count, game and method. For "Night run", game 3 picks the sprite
// "game3" and method 3 reads "Radar", while method 2 of "Lucky" reads "Chains". No date or time is
// passed here, so the two expected texts rest on the fixture's defaults.
TEST_F(ChainListTest, RowsShowTheSavedChainsInSaveOrderWithTheirGameAndMethod) {
  Start({{"Night run", 512, 3, 3}, {"Lucky", 7, 8, 2}, {"Eggs", 30, 5, 3}});
  OpenList();
  EXPECT_THAT(RowNames(), ElementsAre("Night run", "Lucky", "Eggs"));
  const ChainUI& night = Row("Night run");
  EXPECT_EQ(TextOf(night, "OpenClose/name"), "Night run");
  EXPECT_EQ(TextOf(night, "OpenClose/chain"), "512");
  EXPECT_EQ(TextOf(night, "OpenClose/mode"), "Radar");
  EXPECT_EQ(Part(night, "OpenClose/gameImage").GetComponent<engine::ui::Image>()->sprite(),
            "game3");
  EXPECT_EQ(TextOf(night, "Details/date"), "3/1/26 10:00 AM");
  EXPECT_EQ(TextOf(night, "Details/time"), "01:02:00");
  EXPECT_EQ(TextOf(Row("Lucky"), "OpenClose/mode"), "Chains");
  // Stacked one under the other, each a folded row high.
  const std::vector<ChainUI*> rows = Rows();
  // Top grows down the screen, so the lower row minus the upper one gives a positive distance.
  EXPECT_FLOAT_EQ(Top(*rows[1]) - Top(*rows[0]), glint::kChainRowHeight);
  EXPECT_FLOAT_EQ(Top(*rows[2]) - Top(*rows[1]), glint::kChainRowHeight);
  // Every chain fits in the view: there is nowhere to scroll, so nothing says where to.
  EXPECT_FALSE(app()
                   .engine()
                   .scene()
                   .Find("Menus/ChainMenu/ChainMenuUI/ChainScroll/NewestLast")
                   ->ActiveInHierarchy());
}

TEST_F(ChainListTest, ANameThatLooksLikeMarkupIsShownAsItWasTyped) {
  struct Case {
    std::string name;
    std::string shown;
  };
  // The last name has 3 + 50 + 4 = 57 characters. The opening tag takes 3 of the 47 that are kept,
  // which leaves 44 letters before the ellipsis, and the closing tag is lost. The other two names
  // are shorter than 47 and stay whole.
  const std::vector<Case> cases = {
      {"<color=#00000000>hidden</color>", "<color=#00000000>hidden</color>"},
      {"<size=300>BIG</size>", "<size=300>BIG</size>"},
      // Too long for the row: cut after 47 characters, whatever they are.
      {"<b>" + std::string(50, 'w') + "</b>", "<b>" + std::string(44, 'w') + "\u2026"},
  };
  std::vector<Stored> stored;
  for (const Case& c : cases) stored.push_back({c.name});
  Start(stored);
  OpenList();
  for (const Case& c : cases) {
    // The row is found by the chain's full name, even where its label is cut.
    const auto* label = Part(Row(c.name), "OpenClose/name").GetComponent<engine::ui::Text>();
    EXPECT_EQ(label->shownText(), c.shown) << c.name;
  }
}

TEST_F(ChainListTest, AnEmptyListSaysSoUntilAChainIsSaved) {
  Start();
  OpenList();
  engine::GameObject* empty = app().engine().scene().Find("Menus/ChainMenu/ChainMenuUI/emptyText");
  EXPECT_TRUE(empty->ActiveInHierarchy());
  // A count and a name are set before saving, since a save with an empty name stores nothing.
  glint::ShinyManager::Instance()->ChangeChainValue("40");
  chains().SetChainName("First");
  chains().SaveChain();
  RunFrames(2);
  EXPECT_THAT(RowNames(), ElementsAre("First"));
  // Looked up again because saving loads the list's menu, and the object found before need not be
  // the one on show now.
  empty = app().engine().scene().Find("Menus/ChainMenu/ChainMenuUI/emptyText");
  EXPECT_FALSE(empty->ActiveInHierarchy());
}

// Game 99 and method 9 are the unknown ones. An unknown game blanks the method text too, although
// method 0 is a known one, while an unknown method leaves the picture of game 0 in place. Both
// chains keep their rows and names.
TEST_F(ChainListTest, AChainOfAGameOrMethodNoLongerOfferedShowsNeitherAndTheListWorks) {
  Start({{"Before", 10, 0, 0}, {"Gone game", 20, 99, 0}, {"Gone method", 30, 0, 9}, {"After", 40}});
  OpenList();
  EXPECT_THAT(RowNames(), ElementsAre("Before", "Gone game", "Gone method", "After"));
  for (const char* name : {"Gone game", "Gone method"}) {
    EXPECT_EQ(TextOf(Row(name), "OpenClose/mode"), "") << name;
    EXPECT_EQ(TextOf(Row(name), "OpenClose/name"), name);
  }
  EXPECT_FALSE(Shown(Row("Gone game"), "OpenClose/gameImage"));
  EXPECT_TRUE(Shown(Row("Gone method"), "OpenClose/gameImage"));
  // One warning covers both chains; a line for each would fail the match.
  EXPECT_THAT(session_->Lines(engine::LogLevel::Warning),
              ElementsAre(HasSubstr("2 saved chains name a game or method that no longer exists")));
  // A row used again for a chain of a known game shows its picture again.
  ToggleDeleteMode();
  // Removing this chain frees a row whose picture was hidden. If that state stuck to the row, the
  // next chain shown in it would lack its picture.
  Tap(Part(Row("Gone game"), "Actions/DestroyChain"));
  RunFor(1.5);
  EXPECT_THAT(RowNames(), ElementsAre("Before", "Gone method", "After"));
  for (const ChainUI* row : Rows()) EXPECT_TRUE(Shown(*row, "OpenClose/gameImage"));
}

// The second pass is the point of the loop: the first one leaves the list with delete mode on, and
// the checks at the top of the next pass show that it has been reset.
TEST_F(ChainListTest, TheListAlwaysOpensInNormalModeAndDeleteModeSwapsEveryRowsControls) {
  Start(Numbered(3));
  for (int opening = 0; opening < 2; ++opening) {
    OpenList();
    EXPECT_FALSE(list().deleteMode());
    EXPECT_FLOAT_EQ(DeleteImageAlpha(), 0.5f);
    for (const ChainUI* row : Rows()) {
      EXPECT_TRUE(Shown(*row, "Actions/Share"));
      EXPECT_FALSE(Shown(*row, "Actions/DestroyChain"));
    }
    std::vector<bool> announced;
    // Subscribed before the toggle so that the change is caught. The vector is new in each pass
    // and must hold exactly one call, and the token, declared after it, is destroyed first.
    const engine::Subscription token =
        list().onDeleteModeChanged.Subscribe([&](bool on) { announced.push_back(on); });
    ToggleDeleteMode();
    EXPECT_THAT(announced, ElementsAre(true));
    EXPECT_FLOAT_EQ(DeleteImageAlpha(), 1.0f);
    for (const ChainUI* row : Rows()) {
      EXPECT_FALSE(Shown(*row, "Actions/Share"));
      EXPECT_TRUE(Shown(*row, "Actions/DestroyChain"));
      // The card has slid aside: the remove control can be touched.
      EXPECT_LE(RectOf(Part(*row, "OpenClose")).right(),
                RectOf(Part(*row, "Actions/DestroyChain")).x);
    }
    // The count stays, beside the name and the method, which give way to it.
    RunFor(0.5);
    // From left to right the order must be name and method, then count, then the card's edge, with
    // no overlap. The opacity check rules out a count that has its place but has faded.
    for (const ChainUI* row : Rows()) {
      EXPECT_GT(Part(*row, "OpenClose/chain").GetComponent<engine::ui::Text>()->style().color.a,
                0.9f);
      const engine::ui::Rect count = RectOf(Part(*row, "OpenClose/chain"));
      for (const char* text : {"OpenClose/name", "OpenClose/mode"})
        EXPECT_LE(RectOf(Part(*row, text)).right(), count.x) << text;
      EXPECT_LE(count.right(), RectOf(Part(*row, "OpenClose")).right());
    }
    // Leaving the list in delete mode does not carry it over to the next opening.
    glint::ResourceManager::Instance()->LoadMenu("MainMenu");
    RunFrames(2);
  }
}

// Forty chains are more than the view holds, so the drag brings in rows that were not showing when
// the mode was switched. They must take up the mode as they appear, since no change is announced
// to them later.
TEST_F(ChainListTest, RowsThatComeIntoViewInDeleteModeOfferRemovalFromTheStart) {
  Start(Numbered(40));
  OpenList();
  ToggleDeleteMode();
  Drag({360, 400}, 0, 900);
  // Gives the scroll time to come to rest before the rows are measured.
  RunFor(3);
  // Without rows the loop below would pass without checking anything.
  ASSERT_FALSE(Rows().empty());
  for (const ChainUI* row : Rows()) {
    EXPECT_TRUE(Shown(*row, "Actions/DestroyChain")) << row->chain()->name();
    EXPECT_FALSE(Shown(*row, "Actions/Share")) << row->chain()->name();
    EXPECT_LE(RectOf(Part(*row, "OpenClose")).right(), RectOf(Part(*row, "Actions/DestroyChain")).x)
        << row->chain()->name();
  }
}

// The store and the screen part ways here: the chain is gone right after the tap, while its row
// stays active for about a second to play its exit.
TEST_F(ChainListTest, ARemovedChainLeavesTheStoreAtOnceAndItsRowAfterASecond) {
  Start(Numbered(4));
  const int totalBefore = chains().numChainsTotal();
  OpenList();
  ToggleDeleteMode();
  ChainUI& removed = Row("Hunt 1");
  // Taken before the tap, because the row below must end up at this very place.
  const float place = Top(removed);
  Tap(Part(removed, "Actions/DestroyChain"));
  std::vector<std::string> kept;
  for (const auto& chain : chains().GetChains()) kept.push_back(chain->name());
  EXPECT_THAT(kept, ElementsAre("Hunt 0", "Hunt 2", "Hunt 3"));
  // The total counts chains ever saved, so a removal does not lower it.
  EXPECT_EQ(chains().numChainsTotal(), totalBefore);
  RunFor(0.9);
  EXPECT_TRUE(removed.gameObject().activeSelf()) << "still playing its way out";
  // At 0.9 seconds the row is fully transparent but still active; by 1.1 seconds it has been
  // switched off. The row object outlives this, so the reference stays usable.
  EXPECT_EQ(removed.gameObject().GetComponent<engine::ui::Group>()->alpha(), 0.0f);
  RunFor(0.2);
  EXPECT_FALSE(removed.gameObject().activeSelf());
  // The rows under it have closed up.
  EXPECT_THAT(RowNames(), ElementsAre("Hunt 0", "Hunt 2", "Hunt 3"));
  EXPECT_FLOAT_EQ(Top(Row("Hunt 2")), place);
}

// Undo must restore the chain at index 1, not append it, and it must also stop the row's exit that
// is already under way.
TEST_F(ChainListTest, UndoPutsARemovedChainBackInItsPlaceAndTheNextSaveStoresIt) {
  Start(Numbered(4));
  OpenList();
  engine::GameObject& toggle =
      *app().engine().scene().Find("Menus/ChainMenu/ChainMenuUI/ChangeDeleteMode/Text");
  EXPECT_EQ(toggle.GetComponent<engine::ui::Text>()->text(), "Delete");
  ToggleDeleteMode();
  EXPECT_EQ(toggle.GetComponent<engine::ui::Text>()->text(), "Done");
  Tap(Part(Row("Hunt 1"), "Actions/DestroyChain"));
  // One frame lets the notice appear, and keeps the undo well inside the second that the row takes
  // to leave.
  RunFrames(1);
  engine::GameObject* undo = app().engine().scene().Find("Notices/Toast/Card/UndoRemove");
  ASSERT_NE(undo, nullptr);
  // The notice leaves the list's title in view.
  EXPECT_GE(RectOf(*app().engine().scene().Find("Notices/Toast/Card")).y,
            RectOf(*app().engine().scene().Find("Menus/ChainMenu/ChainMenuUI/Title")).bottom());
  Tap(*undo);
  std::vector<std::string> kept;
  for (const auto& chain : chains().GetChains()) kept.push_back(chain->name());
  EXPECT_THAT(kept, ElementsAre("Hunt 0", "Hunt 1", "Hunt 2", "Hunt 3"));
  // Longer than the exit takes, so a removal still pending would show up as a missing row.
  RunFor(1.5);
  EXPECT_THAT(RowNames(), ElementsAre("Hunt 0", "Hunt 1", "Hunt 2", "Hunt 3"));
  // Pausing the app is what writes the record here; the frame after it lets the queued notice be
  // handled.
  platform().QueueNotice(engine::AppNotice::Pause);
  RunFrames(1);
  EXPECT_THAT(platform().preferences().GetString("ChainManager+UserData").value_or(""),
              HasSubstr("Hunt 1"));
}

// The lower of two neighbours is removed first, so the second removal happens above a row that is
// already leaving. Neither tap may make a leaving row jump.
TEST_F(ChainListTest, RowsRemovedOneAfterTheOtherKeepTheirPlacesWhileTheyLeave) {
  Start(Numbered(5));
  OpenList();
  ToggleDeleteMode();
  ChainUI& lower = Row("Hunt 2");
  ChainUI& upper = Row("Hunt 1");
  const float upperPlace = Top(upper);
  const float lowerPlace = Top(lower);
  Tap(Part(lower, "Actions/DestroyChain"));
  Tap(Part(upper, "Actions/DestroyChain"));
  EXPECT_FLOAT_EQ(Top(upper), upperPlace);
  EXPECT_FLOAT_EQ(Top(lower), lowerPlace);
  // Falls in the middle of both exits, when the heights are still shrinking. Each row's bottom may
  // reach the next row's top but not pass it, with 0.01 allowed for rounding.
  RunFor(0.45);
  // Folding away from the top down, never over each other.
  EXPECT_LT(Top(upper), Top(lower));
  EXPECT_LE(Top(upper) + upper.Height(), Top(lower) + 0.01f);
  EXPECT_LE(Top(lower) + lower.Height(), Top(Row("Hunt 3")) + 0.01f);
  RunFor(1.0);
  EXPECT_THAT(RowNames(), ElementsAre("Hunt 0", "Hunt 3", "Hunt 4"));
  // Two rows have gone, so "Hunt 3" moves up to where "Hunt 1" was.
  EXPECT_FLOAT_EQ(Top(Row("Hunt 3")), upperPlace);
}

TEST_F(ChainListTest, ARowUnfoldsItsDetailsAndPushesTheRowsUnderItDown) {
  Start(Numbered(3));
  OpenList();
  ChainUI& row = Row("Hunt 0");
  const float next = Top(Row("Hunt 1"));
  Tap(Part(row, "OpenClose"));
  // The state flips with the tap, while the height follows over the next half second.
  EXPECT_TRUE(row.isOpened());
  RunFor(0.5);
  EXPECT_FLOAT_EQ(row.Height(), glint::kChainRowOpenedHeight);
  // The next row moves by the growth alone, which is the opened height less the folded one.
  EXPECT_FLOAT_EQ(Top(Row("Hunt 1")), next + glint::kChainRowOpenedHeight - glint::kChainRowHeight);
  EXPECT_EQ(Part(row, "Details").GetComponent<engine::ui::Group>()->alpha(), 1.0f);
  Tap(Part(row, "OpenClose"));
  RunFor(0.5);
  EXPECT_FALSE(row.isOpened());
  EXPECT_FLOAT_EQ(Top(Row("Hunt 1")), next);
}

TEST_F(ChainListTest, AnUnfoldedChainIsStillUnfoldedWhenItScrollsBackIntoView) {
  Start(Numbered(60));
  OpenList();
  ChainUI& row = *Rows().back();
  // Copied now, because the row may hold another chain once the list has scrolled.
  const std::string name = row.chain()->name();
  Tap(Part(row, "OpenClose"));
  RunFor(0.5);
  // Far up the list and back down to its end.
  for (float dy : {3000.0f, 3000.0f, -3000.0f, -3000.0f, -3000.0f}) {
    // Each drag covers a quarter of the listed distance, 750 for 3000. Two go up and three come
    // down, so the list ends at its bottom even if one falls short.
    Drag({360, 700}, 0, dy / 4);
    RunFor(3);
  }
  ChainUI& again = Row(name);
  EXPECT_TRUE(again.isOpened());
  EXPECT_FLOAT_EQ(again.Height(), glint::kChainRowOpenedHeight);
}

// Covers three answers to the rename: a confirmed name with characters that the save panel would
// drop, a cancel that changes nothing, and a name too long for the row.
TEST_F(ChainListTest, ARenameConfirmedOnTheKeyboardKeepsEveryCharacter) {
  Start(Numbered(2));
  OpenList();
  std::vector<std::string> effects;
  const engine::Subscription token = platform().onEffect.Subscribe([&](const std::string& effect) {
    if (effect.starts_with("keyboard")) effects.push_back(effect);
  });
  ChainUI& row = Row("Hunt 1");
  Tap(Part(row, "OpenClose"));
  RunFor(0.5);
  Tap(Part(row, "Details/ChangeName"));
  // The keyboard opens with the current name already filled in.
  EXPECT_THAT(effects, ElementsAre("keyboard open Hunt 1"));
  ASSERT_TRUE(platform().scriptedKeyboard().Confirm("Dawn_run. it's \"2\""));
  RunFrames(2);
  EXPECT_EQ(TextOf(row, "OpenClose/name"), "Dawn_run. it's \"2\"");
  EXPECT_EQ(chains().GetChains()[1]->name(), "Dawn_run. it's \"2\"");

  Tap(Part(row, "Details/ChangeName"));
  ASSERT_TRUE(platform().scriptedKeyboard().Cancel());
  RunFrames(2);
  EXPECT_EQ(chains().GetChains()[1]->name(), "Dawn_run. it's \"2\"");

  // The chain keeps a name of any length; the row ends one too long for it in an ellipsis.
  const std::string longName = "\u00c9" + std::string(59, 'w');
  Tap(Part(row, "Details/ChangeName"));
  ASSERT_TRUE(platform().scriptedKeyboard().Confirm(longName));
  RunFrames(2);
  EXPECT_EQ(chains().GetChains()[1]->name(), longName);
  // The name has 60 characters, of which 47 are shown: the accented letter and 46 more. That
  // letter takes two bytes in UTF-8, so a cut counted in bytes would keep one letter fewer.
  EXPECT_EQ(TextOf(row, "OpenClose/name"), "\u00c9" + std::string(46, 'w') + "\u2026");
}

// The rename has to stay tied to the chain it was opened for. If it followed the row, the answer
// would go to whichever chain the row shows after the scroll.
TEST_F(ChainListTest, ARenameAnsweredAfterTheRowShowsAnotherChainStillNamesTheFirstOne) {
  Start(Numbered(60));
  OpenList();
  ChainUI& row = *Rows().back();
  // Points at the chain itself, which the manager keeps while the row moves on to others.
  const glint::Chain* renamed = row.chain();
  Tap(Part(row, "OpenClose"));
  RunFor(0.5);
  Tap(Part(row, "Details/ChangeName"));
  Drag({360, 400}, 0, 1500);
  RunFor(3);
  ASSERT_TRUE(platform().scriptedKeyboard().Confirm("Renamed"));
  RunFrames(2);
  EXPECT_EQ(renamed->name(), "Renamed");
  int named = 0;
  // Adds one for each match, so a second chain renamed by mistake would give 2.
  for (const auto& chain : chains().GetChains()) named += chain->name() == "Renamed";
  EXPECT_EQ(named, 1);
}

TEST_F(ChainListTest, SharingFillsTheLanguageTextAndCopiesItToTheClipboard) {
  Start({{"Night run", 512, 5, 0}});
  OpenList();
  std::vector<std::string> shares;
  const engine::Subscription token = glint::ServerManager::Instance()->onShare.Subscribe(
      [&](const std::string& tag) { shares.push_back(tag); });
  ChainUI& row = Row("Night run");
  // The share control lies under the card until it is swiped aside.
  Drag(RectOf(Part(row, "OpenClose")).center(), -240, 0);
  RunFor(0.5);
  Tap(Part(row, "Actions/Share"));
  // The name and the count of 512 are filled into the sentence.
  EXPECT_THAT(platform().ClipboardText(), HasSubstr("My hunt Night run is at 512 encounters!"));
  EXPECT_TRUE(platform().openedUrls().empty()) << "this build has no compose page";
  EXPECT_THAT(shares, ElementsAre("ChainShare"));
}

TEST_F(ChainListTest, AVerticalSwipeOnACardScrollsTheListInsteadOfSlidingTheCard) {
  Start(Numbered(30));
  OpenList();
  ChainUI& row = *Rows().back();
  const float cardLeft = RectOf(Part(row, "OpenClose")).x;
  const std::string lastBefore = RowNames().back();
  Drag(RectOf(Part(row, "OpenClose")).center(), 0, 600);
  RunFor(3);
  // Shows that the list really moved; otherwise the cards' unchanged left edges would prove
  // nothing.
  EXPECT_NE(RowNames().back(), lastBefore);
  for (const ChainUI* shown : Rows())
    EXPECT_FLOAT_EQ(RectOf(Part(*shown, "OpenClose")).x, cardLeft) << shown->chain()->name();
}

}  // namespace
