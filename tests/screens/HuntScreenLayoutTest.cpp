#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ScreenApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ReferenceCanvas.h"
#include "engine/ui/Text.h"
#include "hunt/ChangeView.h"
#include "screens/WideHuntLayout.h"

// No two controls of the hunt screen cover each other, and no two texts, in either layout, for
// every method, in every language, on windows of the phone shapes the app is used on, on a small
// window and on a wide one, which puts the counter beside the cards; every control is inside the
// window, and at the phone sizes a finger's 44 pixels wide.
namespace {

struct WindowCase {
  const char* size;
  engine::ui::Vec2 pixels;
  const char* language;
};

// Gives names such as "540x960_English". GoogleTest accepts only letters, digits and underscores
// here, and the names must be unique, which the pair of size and language ensures.
std::string CaseName(const ::testing::TestParamInfo<WindowCase>& info) {
  return std::string(info.param.size) + "_" + info.param.language;
}

std::vector<WindowCase> WindowCases() {
  std::vector<WindowCase> cases;
  const std::pair<const char*, engine::ui::Vec2> sizes[] = {
      {"540x960", {540, 960}}, {"360x640", {360, 640}}, {"1080x1920", {1080, 1920}},
      {"320x480", {320, 480}}, {"300x400", {300, 400}}, {"1000x560", {1000, 560}}};
  for (const auto& [size, pixels] : sizes)
    for (const char* language : {"English", "French", "German", "Italian", "Portuguese", "Spanish"})
      cases.push_back({size, pixels, language});
  return cases;
}

// A visible thing on the screen: a control or a text, with where it is.
struct Placed {
  const engine::GameObject* object;
  engine::ui::Rect rect;
};

// An active object can still be invisible through the opacity of its groups, so both are checked;
// this keeps a fully faded layout out of the comparison.
bool Shows(const engine::GameObject& object) {
  return object.ActiveInHierarchy() && engine::ui::Group::EffectiveAlpha(object) > 0.0f;
}

bool Within(const engine::GameObject& inner, const engine::GameObject& outer) {
  for (const engine::GameObject* at = &inner; at != nullptr; at = at->parent())
    if (at == &outer) return true;
  return false;
}

// A text laid on its own button is not an overlap; two buttons, or two texts, are.
bool Intersect(const Placed& a, const Placed& b) {
  // Nesting counts in both directions, since either of the two may be the ancestor.
  if (Within(*a.object, *b.object) || Within(*b.object, *a.object)) return false;
  // The comparisons are strict, so rectangles that only share an edge do not overlap: with x 0 and
  // width 100 beside x 100, the test 100 < 100 fails.
  return a.rect.x < b.rect.x + b.rect.width && b.rect.x < a.rect.x + a.rect.width &&
         a.rect.y < b.rect.y + b.rect.height && b.rect.y < a.rect.y + a.rect.height;
}

class HuntScreenLayoutTest : public ScreenApp, public ::testing::WithParamInterface<WindowCase> {
 protected:
  void SetUp() override {
    // The canvas size is set before the app starts, so the screen is laid out for this window from
    // the beginning.
    platform_.SetCanvasSize(engine::ui::CanvasSizeFor(GetParam().pixels));
    Start(GetParam().language);
  }

  void Collect(const engine::GameObject& object, std::vector<Placed>& controls,
               std::vector<Placed>& texts) {
    // Returning here skips the children as well, so nothing under a hidden object is collected.
    if (!Shows(object)) return;
    const engine::ui::Rect rect = engine::ui::RectTransform::RectOf(object);
    if (object.GetComponent<engine::ui::Button>() != nullptr ||
        object.GetComponent<engine::ui::InputField>() != nullptr)
      controls.push_back({&object, rect});
    // Not an else branch: an object that is both a control and a text goes into both lists. Empty
    // texts are left out because they draw nothing that could collide.
    if (const auto* text = object.GetComponent<engine::ui::Text>();
        text != nullptr && !text->shownText().empty())
      texts.push_back({&object, rect});
    for (const auto& child : object.children()) Collect(*child, controls, texts);
  }

  // Each pair that overlaps on the screen as it is now, once, by their paths.
  void FindOverlaps() {
    std::vector<Placed> controls;
    std::vector<Placed> texts;
    Collect(Object("GameModeUI"), controls, texts);
    Collect(Object("GameUI"), controls, texts);
    Collect(Object("Footer"), controls, texts);
    // The two lists are compared separately, so a text lying over an unrelated button is not
    // reported.
    for (const std::vector<Placed>* kind : {&controls, &texts})
      for (std::size_t i = 0; i < kind->size(); ++i)
        for (std::size_t j = i + 1; j < kind->size(); ++j)
          if (Intersect((*kind)[i], (*kind)[j]))
            overlaps_.insert((*kind)[i].object->Path() + " / " + (*kind)[j].object->Path());
  }

  // Every shown control outside the window, or, at a size where a canvas pixel is half a window
  // pixel or more, smaller than a finger.
  void CheckControls() {
    std::vector<Placed> controls;
    std::vector<Placed> texts;
    Collect(Object("GameModeUI"), controls, texts);
    Collect(Object("GameUI"), controls, texts);
    Collect(Object("Footer"), controls, texts);
    const engine::ui::Vec2 canvas = engine::ui::CanvasSizeFor(GetParam().pixels);
    const float scale = engine::ui::CanvasScale(GetParam().pixels);
    for (const Placed& control : controls) {
      const engine::ui::Rect& rect = control.rect;
      if (rect.x < 0 || rect.y < 0 || rect.right() > canvas.x + 0.5f ||
          rect.bottom() > canvas.y + 0.5f)
        outside_.insert(control.object->Path());
      if (scale >= 0.5f && std::min(rect.width, rect.height) * scale < 44.0f)
        small_.insert(control.object->Path() + " " + std::to_string(rect.width * scale) + "x" +
                      std::to_string(rect.height * scale));
    }
  }

  std::set<std::string> overlaps_;
  std::set<std::string> outside_;
  std::set<std::string> small_;
};

TEST_P(HuntScreenLayoutTest, NoTwoControlsOrTextsOverlapInEitherLayout) {
  for (int layout = 0; layout < 2; ++layout) {
    for (const glint::Game* game : hunt().GetGames()) {
      for (std::size_t mode = 0; mode < game->modes.size(); ++mode) {
        hunt().ChangeGame(game->gameID);
        hunt().ChangeMode(static_cast<int>(mode));
        hunt().ChangeChainValue("137");
        app_->RunFrames(2);
        FindOverlaps();
        CheckControls();
      }
    }
    Object("GameModeUI/ChangeView").GetComponent<glint::ChangeView>()->ChangeViewUI();
    app_->RunFor(1.0);
  }
  std::string lines;
  for (const std::string& overlap : overlaps_) lines += "\n  " + overlap;
  EXPECT_TRUE(overlaps_.empty()) << "overlapping on the hunt screen:" << lines;
  lines.clear();
  for (const std::string& control : outside_) lines += "\n  " + control;
  EXPECT_TRUE(outside_.empty()) << "outside the window:" << lines;
  lines.clear();
  for (const std::string& control : small_) lines += "\n  " + control;
  EXPECT_TRUE(small_.empty()) << "smaller than 44x44 px:" << lines;
}

// A wide window puts the counter beside the cards, and narrowing it back gives the phone's
// column again.
TEST_P(HuntScreenLayoutTest, AWideWindowPutsTheCounterBesideTheCards) {
  const auto rectOf = [this](const char* path) {
    return engine::ui::RectTransform::RectOf(Object(path));
  };
  const bool wide = glint::WideHuntLayout::IsWide(engine::ui::CanvasSizeFor(GetParam().pixels).x);
  const engine::ui::Rect counter = rectOf("GameUI/cgView1/chain1");
  const engine::ui::Rect odds = rectOf("GameUI/cgView1/ChangeProbabilityView");
  const engine::ui::Rect pp = rectOf("GameUI/PPCard");
  const engine::ui::Rect save = rectOf("Footer/EndChain");
  if (wide) {
    EXPECT_LE(counter.right(), odds.x) << "the odds are right of the counter";
    EXPECT_LT(odds.y, counter.bottom()) << "level with it";
    EXPECT_LE(rectOf("GameModeUI").right(), odds.x);
    EXPECT_GE(save.x, pp.x) << "the footer is under the cards";
    EXPECT_GE(save.y, pp.bottom());
  } else {
    EXPECT_GE(odds.y, counter.bottom()) << "the odds are under the counter";
  }
  if (GetParam().size != std::string("1000x560")) return;
  platform_.SetCanvasSize(engine::ui::CanvasSizeFor({540, 960}));
  app_->RunFrames(2);
  EXPECT_GE(rectOf("GameUI/cgView1/ChangeProbabilityView").y,
            rectOf("GameUI/cgView1/chain1").bottom());
  EXPECT_EQ(rectOf("GameUI/PPCard").width, 656.0f);
}

INSTANTIATE_TEST_SUITE_P(PhoneWindows, HuntScreenLayoutTest, ::testing::ValuesIn(WindowCases()),
                         CaseName);

}  // namespace
