/*
 * Drives the game and method lists through the booted app: a test selects a game and method, taps
 * a button in the header to open the list, then reads or taps the buttons on the panel's card.
 * Shown turns the card's children into names that can be compared, TapPanel sends a real press and
 * release, and OpenPanel tells which panel is current. Picks are checked both in the hunt's state
 * and in the header's labels, so a list that closes without applying its choice fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenApp.h"
#include "engine/ui/Image.h"
#include "frame/ResourceManager.h"
#include "hunt/Game.h"
#include "hunt/Mode.h"
#include "screens/Theme.h"

namespace {

// The game and method lists opened from the hunt screen's header.
class SelectionListsTest : public ScreenApp {
 protected:
  // The names of the list's buttons in their order, the selected one led by "*".
  std::vector<std::string> Shown(const std::string& panel) {
    // The checks here are EXPECT, since gtest's ASSERT can only return from a void function; a
    // missing card is reported and gives an empty list.
    std::vector<std::string> names;
    engine::GameObject* card = scene().Find("Panels/" + panel + "/Card");
    EXPECT_NE(card, nullptr) << panel << " is not open";
    if (card == nullptr) return names;
    for (const std::unique_ptr<engine::GameObject>& child : card->children()) {
      // The title and the close button share the card with the choices, so they are skipped by
      // name. Each other child must carry an Image, whose colour is the only mark of selection
      // read here.
      if (child->name() == "Title" || child->name() == "CloseCurrentPanel") continue;
      const bool selected =
          child->GetComponent<engine::ui::Image>()->color() == glint::theme::kAccent;
      names.push_back((selected ? "*" : "") + child->name());
    }
    return names;
  }
  void TapPanel(const std::string& path) {
    engine::GameObject* object = scene().Find("Panels/" + path);
    // A failed ASSERT leaves only this helper, so the calling test runs on to its own checks.
    ASSERT_NE(object, nullptr) << path;
    const engine::ui::Vec2 centre = engine::ui::RectTransform::RectOf(*object).center();
    platform_.QueuePointer(engine::PointerEvent::Kind::Down, centre);
    platform_.QueuePointer(engine::PointerEvent::Kind::Up, centre);
    app_->RunFrames(1);
  }
  std::string OpenPanel() { return glint::ResourceManager::Instance()->GetCurrentPanel(); }
};

TEST_F(SelectionListsTest, TheGameListHoldsEveryGameInItsOrderWithTheSelectedOneMarked) {
  Select(5, "Radar");
  Tap("GameModeUI/OpenGameList");
  std::vector<std::string> expected;
  // The order comes from gamePositionOrder, not from the order of GetGames. A game whose position
  // lies outside 0 to size - 1 is left out of the expected names.
  for (int position = 0; position < static_cast<int>(hunt().GetGames().size()); ++position)
    for (const glint::Game* game : hunt().GetGames())
      if (game->gamePositionOrder == position)
        expected.push_back((game->gameID == 5 ? "*" : "") + game->name);
  EXPECT_EQ(Shown("GameListPanel"), expected);
}

TEST_F(SelectionListsTest, PickingAGameIsTheSameChangeAsCyclingToIt) {
  // The callbacks hold references to these vectors, which are declared before the subscriptions so
  // that they are destroyed after them.
  std::vector<const glint::Game*> announced;
  std::vector<const glint::Mode*> modes;
  const engine::Subscription games =
      hunt().onGameChanged.Subscribe([&](const glint::Game* game) { announced.push_back(game); });
  const engine::Subscription methods =
      hunt().onModeChanged.Subscribe([&](const glint::Mode* mode) { modes.push_back(mode); });
  Select(0, "Soft Reset");
  // Select changes the game and mode itself, so the records are emptied here and the counts below
  // cover only the tap.
  announced.clear();
  modes.clear();
  Tap("GameModeUI/OpenGameList");
  TapPanel("GameListPanel/Card/Gen II");
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0]->name, "Gen II");
  ASSERT_EQ(modes.size(), 1u);
  EXPECT_EQ(hunt().modeSelected(), 0);
  EXPECT_EQ(TextOf("GameModeUI/ChangeNextMode/gameName"), "Gen II");
  EXPECT_EQ(OpenPanel(), "");
}

TEST_F(SelectionListsTest, TheMethodListIsTheSelectedGamesAndPicksByPosition) {
  Select(7, "Wild");
  Tap("GameModeUI/OpenModeList");
  EXPECT_EQ(Shown("ModeListPanel"),
            (std::vector<std::string>{"*Wild", "Soft Reset", "Masuda", "Breeding", "SOS",
                                      "Wormholes", "Custom"}));
  TapPanel("ModeListPanel/Card/SOS");
  // SOS is the fifth name in the list above, so its position counted from 0 is 4.
  EXPECT_EQ(hunt().modeSelected(), 4);
  EXPECT_EQ(TextOf("GameModeUI/mode"), "SOS");
  EXPECT_EQ(OpenPanel(), "");
}

// The buttons keep the games file's names, which scripts tap; their captions are translated.
TEST_F(SelectionListsTest, TheMethodListShowsTheMethodsInTheSelectedLanguage) {
  // The old app must be gone before the next is built on the same platform: the assignment in
  // Start alone would construct the new one first.
  app_.reset();
  Start("Spanish");
  Select(7, "Wild");
  Tap("GameModeUI/OpenModeList");
  EXPECT_EQ(TextOf("GameModeUI/mode"), "Salvaje");
  engine::GameObject* wild = scene().Find("Panels/ModeListPanel/Card/Wild/Text");
  ASSERT_NE(wild, nullptr);
  EXPECT_EQ(wild->GetComponent<engine::ui::Text>()->shownText(), "Salvaje");
}

TEST_F(SelectionListsTest, ClosingTheListChangesNothing) {
  Select(7, "SOS");
  Tap("GameModeUI/OpenModeList");
  TapPanel("ModeListPanel/Card/CloseCurrentPanel");
  EXPECT_EQ(hunt().modeSelected(), 4);
  EXPECT_EQ(OpenPanel(), "");
}

}  // namespace
