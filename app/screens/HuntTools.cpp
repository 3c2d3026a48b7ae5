/*
 * Adds the undo row, the chance card, the step card, the desktop keys and the step captions to a
 * hunt screen body that already holds its two layouts. Each builder gathers its controls and hands
 * them to a component, together with the object that component works on. Taps go the other way,
 * from a button or number field straight to UndoHistory or StepSize. Both are held by plain
 * pointer or reference, so they have to outlive the controls. The keys and captions find the
 * layouts' children by path, so a child renamed there is silently left out here.
 */
#include "screens/HuntTools.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "hunt/ChanceByNowUI.h"
#include "hunt/CounterKeys.h"
#include "hunt/StepButtonsUI.h"
#include "hunt/StepSize.h"
#include "hunt/StepSizeUI.h"
#include "hunt/UndoButtonsUI.h"
#include "hunt/UndoHistory.h"
#include "kept/KeptHunts.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"

namespace glint {

namespace {

using engine::GameObject;
using engine::ui::Layout;

constexpr float kToolsTop = kHuntToolsTop;
constexpr float kToolsHeight = 124.0f;
// The step card holds two controls a finger's width each.
constexpr float kChanceWidth = 440.0f;
constexpr float kPercentWidth = 104.0f;
// The step card takes what the chance card leaves: it starts one gap after 32 + 440 = 472 and ends
// at 688, level with the charm button above, whose box is 568 + 120. Widening kChanceWidth narrows
// it by as much.
constexpr float kStepLeft = 32.0f + kChanceWidth + theme::kGap;
constexpr float kStepWidth = 688.0f - kStepLeft;

using parts::LeftAligned;

// The small buttons of the tools, whose symbols read the same in every language.
engine::ui::Button& AddToolButton(GameObject& parent, std::string name, const Layout& layout,
                                  const char* symbol, std::function<void()> onClick) {
  return parts::AddSymbolButton(parent, std::move(name), layout, theme::kSurfaceRaised, symbol,
                                theme::Title(36), std::move(onClick));
}

// Two buttons of 88 with 8 between them fill the row's 184: 0 to 88, then 96 to 184. Starting at
// 32, the row ends at 216, just short of layout 1's caption at 224.
void BuildUndoButtons(GameObject& gameUI, UndoHistory& history) {
  // A finger's 44 pixels each at the smallest phone window.
  auto& row = engine::ui::AddUiObject(gameUI, "UndoRow", Layout::Box(32, 0, 184, 88));
  auto& undo = AddToolButton(row, "Undo", Layout::Box(0, 0, 88, 88), "\u21B6",
                             std::bind_front(&UndoHistory::Undo, &history));
  auto& redo = AddToolButton(row, "Redo", Layout::Box(96, 0, 88, 88), "\u21B7",
                             std::bind_front(&UndoHistory::Redo, &history));
  row.AddComponent<UndoButtonsUI>(undo, redo, history);
}

void BuildChanceCard(GameObject& gameUI, ShinyManager& hunt) {
  auto& card =
      parts::AddCard(gameUI, "ChanceCard", Layout::Box(32, kToolsTop, kChanceWidth, kToolsHeight),
                     theme::kSurface);
  GameObject& body = card.gameObject();
  engine::ui::TextStyle caption = LeftAligned(theme::Caption(24));
  caption.wrap = engine::ui::TextWrap::SingleLine;
  caption.minFontSize = 18.0f;
  parts::AddLocalisedLabel(body, "Caption",
                           Layout::Box(20, 6, kChanceWidth - kPercentWidth - 44, 34),
                           "Chance By Now", caption);
  engine::ui::TextStyle percent = theme::Title(32);
  percent.color = theme::kAccent;
  percent.horizontal = engine::ui::HorizontalAlign::Right;
  percent.wrap = engine::ui::TextWrap::SingleLine;
  percent.minFontSize = 24.0f;
  ChanceByNowUI::Fields fields;
  // The caption's box ends at 20 + 292 = 312 and this one starts at 440 - 104 - 20 = 316, so a
  // change to either width has to keep the two apart.
  fields.chance = &parts::AddLabel(
      body, "ChanceByNow", Layout::Box(kChanceWidth - kPercentWidth - 20, 4, kPercentWidth, 40),
      "-", percent);
  fields.bar =
      &engine::ui::AddUiObject(body, "ChanceBar", Layout::Box(20, 46, kChanceWidth - 40, 10))
           .AddComponent<engine::ui::ProgressBar>(theme::kAccent, theme::kSurfaceRaised);
  // Two lines when the counts are long or the window small.
  engine::ui::TextStyle left = LeftAligned(theme::Caption(22));
  left.minFontSize = 18.0f;
  fields.left =
      &parts::AddLabel(body, "ChanceLeft", Layout::Box(20, 62, kChanceWidth - 40, 58), "", left);
  body.AddComponent<ChanceByNowUI>(fields, hunt);
}

void BuildStepCard(GameObject& gameUI, StepSize& steps) {
  auto& card =
      parts::AddCard(gameUI, "StepCard",
                     Layout::Box(kStepLeft, kToolsTop, kStepWidth, kToolsHeight), theme::kSurface);
  GameObject& body = card.gameObject();
  parts::AddLocalisedLabel(body, "Caption", Layout::Box(12, 2, kStepWidth - 24, 30), "Step",
                           theme::Caption(22));
  constexpr float kControl = 88.0f;
  // The field ends at kStepWidth - 104 and the button starts at kStepWidth - 96, which leaves 8
  // between them. Both run from 32 to 120 in a card 124 high.
  auto& field = parts::AddNumberField(
      body, "StepSize", Layout::Box(8, 32, kStepWidth - kControl - 24, kControl), theme::Title(34),
      std::bind_front(&StepSize::ChangeValue, &steps));
  AddToolButton(body, "NextStepSize",
                Layout::Box(kStepWidth - kControl - 8, 32, kControl, kControl), "\u25B6",
                std::bind_front(&StepSize::ChangeNextValue, &steps));
  body.AddComponent<StepSizeUI>(field, steps);
}

// The keys work while the + button of either layout could be tapped.
void AddCounterKeys(GameObject& gameUI) {
  // A layout or button that is not found is left out, so the component may get two buttons, one or
  // none, but no null pointer.
  std::vector<engine::ui::Button*> countButtons;
  for (const char* path : {"cgView1/IncreaseChain", "cgView2/IncreaseChain"})
    if (GameObject* object = gameUI.FindChild(path))
      if (auto* button = object->GetComponent<engine::ui::Button>()) countButtons.push_back(button);
  // The kept hunts are looked up at each call and not captured, so the screen can be built before
  // they exist and the key does nothing without them.
  gameUI.AddComponent<CounterKeys>(std::move(countButtons), [] {
    if (KeptHunts* hunts = KeptHunts::Instance()) hunts->ResumeNextHunt();
  });
}

// The captions of both layouts' counter buttons follow the step.
void AddStepCaptions(GameObject& gameUI, StepSize& steps) {
  std::vector<engine::ui::Text*> increase;
  std::vector<engine::ui::Text*> decrease;
  // Takes a caption only when both the object and its Text exist, so neither list holds a null
  // pointer.
  const auto add = [&gameUI](std::vector<engine::ui::Text*>& captions, const char* path) {
    if (GameObject* object = gameUI.FindChild(path))
      if (auto* text = object->GetComponent<engine::ui::Text>()) captions.push_back(text);
  };
  for (const char* layout : {"cgView1", "cgView2"}) {
    // The joined path is a temporary that lives until add returns, which is enough because add
    // uses it only for the lookup.
    add(increase, (std::string(layout) + "/IncreaseChain/Text").c_str());
    add(decrease, (std::string(layout) + "/DecreaseChain/Text").c_str());
  }
  gameUI.AddComponent<StepButtonsUI>(std::move(increase), std::move(decrease), steps);
}

}  // namespace

void BuildHuntTools(GameObject& gameUI, ShinyManager& hunt) {
  StepSize* steps = StepSize::Instance();
  UndoHistory* history = UndoHistory::Instance();
  // Checked before anything is added, so the screen gets the whole set of tools or none of it. The
  // counter's own buttons belong to the layouts and are there either way.
  if (steps == nullptr || history == nullptr) {
    engine::LogError("Error: a la pantalla de caza le falta StepSize o UndoHistory");
    return;
  }
  BuildUndoButtons(gameUI, *history);
  BuildChanceCard(gameUI, hunt);
  BuildStepCard(gameUI, *steps);
  // This call and the next search under cgView1 and cgView2, so both layouts must be in gameUI by
  // now; BuildMainMenu builds them first.
  AddCounterKeys(gameUI);
  AddStepCaptions(gameUI, *steps);
}

}  // namespace glint
