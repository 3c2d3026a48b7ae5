/*
 * Walks through the tutorial overlay of a booted app as a user would, by tapping its buttons, and
 * reads the result from the scene's objects. The fixture keeps one store over several sessions,
 * which lets a test check what a later start remembers. Objects are found by their scene paths, so
 * renaming or moving one in the menu breaks the tests here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppSession.h"
#include "engine/MemoryPreferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hunt/ShinyManager.h"
#include "hunt/TutorialSpotlight.h"
#include "hunt/TutorialUI.h"

namespace {

using glint::TutorialUI;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The step and the buttons, which move with the shown page's card.
constexpr const char* kControls = "Menus/MainMenu/Tutorial/TutorialControls/";

// Sessions of the app over one store, each booted to the hunt screen.
class TutorialTest : public ::testing::Test {
 protected:
  // Member initializers run before this body, so the store already exists when the first session
  // is made over it.
  TutorialTest() { NextSession(); }

  void NextSession() {
    // The old app quits and is destroyed before the next is built over the same store, so two apps
    // never share it at once. The check is for the constructor's call, when there is no session
    // yet.
    if (session_ != nullptr) session_->Quit();
    session_.reset();
    session_ = std::make_unique<glint::test::AppSession>(store_);
    session_->Boot();
  }

  engine::Scene& scene() { return session_->app().engine().scene(); }
  engine::GameObject& Find(std::string_view path) {
    engine::GameObject* object = scene().Find(path);
    EXPECT_NE(object, nullptr) << path;
    // A missing path fails the test, yet the scene's root is returned so that the reference stays
    // valid.
    return object != nullptr ? *object : scene().root();
  }
  TutorialUI& tutorial() { return *Find("Menus/MainMenu/GameModeUI").GetComponent<TutorialUI>(); }
  bool OverlayShown() { return Find("Menus/MainMenu/Tutorial").activeSelf(); }
  bool PreviousShown() { return Find(std::string(kControls) + "PreviousTutoria").activeSelf(); }
  // The pages under the overlay that are not on their way out.
  std::vector<std::string> Pages() {
    std::vector<std::string> names;
    // A page that was closed can remain among the children until a later frame, so marked ones are
    // left out to get the pages that count as shown.
    for (const auto& page : Find("Menus/MainMenu/Tutorial/TutorialPages").children())
      if (!page->isMarkedForDestruction()) names.push_back(page->name());
    return names;
  }
  std::string Step() {
    return Find(std::string(kControls) + "Step").GetComponent<engine::ui::Text>()->text();
  }
  void Tap(engine::ui::Vec2 point) {
    // Down and up are queued together and handled by the single frame below, so the effect of a
    // tap can be checked as soon as this returns.
    session_->platform().QueuePointer(engine::PointerEvent::Kind::Down, point);
    session_->platform().QueuePointer(engine::PointerEvent::Kind::Up, point);
    session_->app().RunFrames(1);
  }
  void Tap(std::string_view path) { Tap(engine::ui::RectTransform::RectOf(Find(path)).center()); }

  std::shared_ptr<engine::MemoryPreferences> store_ = std::make_shared<engine::MemoryPreferences>();
  std::unique_ptr<glint::test::AppSession> session_;
};

TEST_F(TutorialTest, TheFirstOpeningStepsThroughThePagesAndTheLastNextClosesIt) {
  ASSERT_TRUE(OverlayShown());
  EXPECT_THAT(Pages(), ElementsAre("TutorialMethod"));
  EXPECT_EQ(Step(), "1 / 8");
  EXPECT_FALSE(PreviousShown());
  // Going back from the first page must change nothing, even when called directly while its button
  // is hidden.
  tutorial().PreviousTutoria();
  EXPECT_EQ(tutorial().currentTutorial(), 0);
  EXPECT_THAT(Pages(), ElementsAre("TutorialMethod"));

  const std::string next = std::string(kControls) + "NextTutorial";
  const auto caption = [this](std::string_view control) {
    return Find(std::string(control) + "/Text").GetComponent<engine::ui::Text>()->text();
  };
  const std::string skip = std::string(kControls) + "EndTutorial";
  // The first page is already open, so seven taps lead to the eighth. The caption and the skip
  // button are checked before each tap, on the page being left.
  for (const char* page : {"TutorialCounter", "TutorialTimer", "TutorialOdds", "TutorialCharm",
                           "TutorialPP", "TutorialLayout", "TutorialSave"}) {
    EXPECT_EQ(caption(next), "Next") << page;
    EXPECT_TRUE(Find(skip).activeSelf()) << page;
    Tap(next);
    EXPECT_THAT(Pages(), ElementsAre(page));
    EXPECT_TRUE(PreviousShown());
  }
  EXPECT_EQ(Step(), "8 / 8");
  // The last page ends the tutorial: nothing is left to skip.
  EXPECT_EQ(caption(next), "Done");
  EXPECT_FALSE(Find(skip).activeSelf());
  // Going back from the last page must bring back the Next caption and the skip button. The first
  // tap on next then returns to the last page and the second closes the overlay.
  Tap(std::string(kControls) + "PreviousTutoria");
  EXPECT_THAT(Pages(), ElementsAre("TutorialLayout"));
  EXPECT_EQ(caption(next), "Next");
  EXPECT_TRUE(Find(skip).activeSelf());
  Tap(next);
  Tap(next);
  EXPECT_FALSE(OverlayShown());
  EXPECT_THAT(Pages(), IsEmpty());
  // Pages() skips objects marked for destruction; after one more frame they must be gone from the
  // scene as well.
  session_->app().RunFrames(1);
  EXPECT_TRUE(Find("Menus/MainMenu/Tutorial/TutorialPages").children().empty());
}

TEST_F(TutorialTest, OnlyTheFirstStartOfTheDataShowsItAndItCanBeShownAgain) {
  Tap(std::string(kControls) + "EndTutorial");
  EXPECT_FALSE(OverlayShown());
  NextSession();
  EXPECT_FALSE(OverlayShown());
  EXPECT_THAT(Pages(), IsEmpty());
  // Reopening starts at the first page again, whatever the store remembers about the first start.
  tutorial().ShowTutorial();
  EXPECT_TRUE(OverlayShown());
  EXPECT_THAT(Pages(), ElementsAre("TutorialMethod"));
  EXPECT_FALSE(PreviousShown());
  // Showing it again does not make the next start show it.
  NextSession();
  EXPECT_FALSE(OverlayShown());
}

TEST_F(TutorialTest, EachPageLightsUpItsControlsAndKeepsTouchesOffTheScreen) {
  struct Case {
    std::vector<std::string> controls;
  };
  // One entry for each page, in the order the pages are shown, as the loop below matches them by
  // index.
  const std::vector<Case> pages = {
      {{"Menus/MainMenu/GameModeUI"}},
      {{"Menus/MainMenu/GameUI/cgView1/chain1", "Menus/MainMenu/GameUI/cgView1/IncreaseChain",
        "Menus/MainMenu/GameUI/cgView1/DecreaseChain"}},
      {{"Menus/MainMenu/GameUI/HuntTime", "Menus/MainMenu/GameUI/TimerUI"}},
      {{"Menus/MainMenu/GameUI/cgView1/ChangeProbabilityView"}},
      {{"Menus/MainMenu/GameUI/ChangeShinyCharmValue"}},
      {{"Menus/MainMenu/GameUI/PPCard"}},
      {{"Menus/MainMenu/GameModeUI/ChangeView", "Menus/MainMenu/GameModeUI/OpenCloseOptions"}},
      {{"Menus/MainMenu/Footer/EndChain"}},
  };
  std::optional<engine::ui::Rect> firstNext;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // The page may have just been changed by NextTutorial() in the previous round, so a frame runs
    // before positions are read.
    session_->app().RunFrames(1);
    // Tapping the same spot goes through every page.
    const engine::ui::Rect next =
        engine::ui::RectTransform::RectOf(Find(std::string(kControls) + "NextTutorial"));
    if (!firstNext) firstNext = next;
    EXPECT_EQ(next, *firstNext) << "page " << i + 1;
    // The last child is the page shown now; one that was just closed may still stand before it.
    engine::GameObject& page = *Find("Menus/MainMenu/Tutorial/TutorialPages").children().back();
    const engine::ui::Rect hole = page.GetComponent<glint::TutorialSpotlight>()->hole();
    for (const std::string& control : pages[i].controls) {
      const engine::ui::Rect rect = engine::ui::RectTransform::RectOf(Find(control));
      // The far corner is tested one unit inside, so a control that ends exactly at the hole's
      // edge passes even if Contains() leaves that edge out.
      EXPECT_TRUE(hole.Contains({rect.x, rect.y}) &&
                  hole.Contains({rect.right() - 1, rect.bottom() - 1}))
          << page.name() << " " << control;
    }
    // Neither the page's card nor the tutorial's buttons hide what the page points at.
    const engine::ui::Rect card = engine::ui::RectTransform::RectOf(*page.FindChild("Card"));
    // The hole must lie wholly above or below the card; touching edges are allowed. As the buttons
    // are held within the card's height below, they cannot cover the hole either.
    EXPECT_TRUE(hole.bottom() <= card.y || hole.y >= card.bottom()) << page.name();
    for (const char* button : {"NextTutorial", "EndTutorial", "PreviousTutoria"}) {
      const engine::ui::Rect rect =
          engine::ui::RectTransform::RectOf(Find(std::string(kControls) + button));
      EXPECT_TRUE(rect.y >= card.y && rect.bottom() <= card.bottom()) << page.name() << button;
    }
    // The second page lights up this very button, so the tap shows that the hole is only for the
    // eye and lets no touch through.
    if (i == 1) {
      Tap("Menus/MainMenu/GameUI/cgView1/IncreaseChain");
      EXPECT_EQ(glint::ShinyManager::Instance()->chain(), 0) << "the tutorial takes the touch";
    }
    tutorial().NextTutorial();
  }
  // The eighth NextTutorial() closed the overlay, so the same tap now reaches the counter.
  Tap("Menus/MainMenu/GameUI/cgView1/IncreaseChain");
  EXPECT_EQ(glint::ShinyManager::Instance()->chain(), 1);
}

}  // namespace
