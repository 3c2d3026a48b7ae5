/*
 * Builds the mini counter screen: an editable count, an odds label, minus and plus buttons and an
 * exit button. Presses on minus and plus go to StepSize, a typed count goes to ShinyManager, and
 * both the exit button and the back key leave through MiniMode. The fields gathered on the way are
 * handed to GameUI, so the labels have to exist before it is added.
 */
#include "screens/MiniMenu.h"

#include <functional>

#include "engine/ui/UiObject.h"
#include "frame/ClosedByBackKey.h"
#include "hunt/CounterKeys.h"
#include "hunt/GameUI.h"
#include "hunt/MiniMode.h"
#include "hunt/ShinyManager.h"
#include "hunt/StepSize.h"
#include "kept/KeptHunts.h"
#include "screens/ScreenManagers.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"

namespace glint {

namespace {

using engine::GameObject;
using engine::ui::Layout;

void LeaveMiniMode() {
  if (MiniMode* mini = MiniMode::Instance()) mini->ChangeMiniMode();
}

// The instance is looked up at the press, not when the menu is built, so a missing StepSize makes
// the press do nothing.
std::function<void()> OnSteps(void (StepSize::*operation)()) {
  return [operation] {
    if (StepSize* steps = StepSize::Instance()) (steps->*operation)();
  };
}

}  // namespace

void BuildMiniMenu(GameObject& root, const ScreenManagers& managers) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  root.AddComponent<engine::ui::Image>("", theme::kBackground);
  // Laid out from the centre, for a canvas as wide as the small window makes it.
  auto& counter = engine::ui::AddUiObject(root, "MiniCounter", Layout::Fill());
  GameUI::Fields fields;
  // The typed-count callback keeps a reference to the manager itself, not to this local name, so
  // the manager has to outlive the field.
  ShinyManager& hunt = managers.hunt;
  fields.chain1 = &parts::AddNumberField(
      counter, "MiniChain", Layout::Centered(0, -250, 1000, 380), theme::Counter(330),
      [&hunt](const std::string& typed) { hunt.ChangeChainValue(typed); });
  engine::ui::TextStyle odds = theme::Headline(110);
  odds.wrap = engine::ui::TextWrap::SingleLine;
  fields.prob1 =
      &parts::AddLabel(counter, "MiniOdds", Layout::Centered(0, 40, 1000, 150), "-", odds);
  auto& decrease = parts::AddSymbolButton(
      counter, "MiniDecrease", Layout::Centered(-260, 360, 440, 340), theme::kSurfaceRaised,
      "\u2212", theme::Headline(200), OnSteps(&StepSize::DecreaseChain));
  auto& increase = parts::AddSymbolButton(counter, "MiniIncrease",
                                          Layout::Centered(260, 360, 440, 340), theme::kAccent, "+",
                                          theme::OnAccent(220), OnSteps(&StepSize::IncreaseChain));
  parts::AddSymbolButton(counter, "MiniModeExit", Layout{{1, 0}, {1, 0}, {-250, 24}, {-24, 200}},
                         theme::kSurface, "\u2922", theme::Headline(120), LeaveMiniMode);
  // This menu sets just chain1 and prob1; both must be filled before this call, which passes the
  // fields on.
  counter.AddComponent<GameUI>(fields, hunt);
  // The count keys work here as on the hunt screen, also from other windows when switched on.
  counter.AddComponent<CounterKeys>(std::vector<engine::ui::Button*>{&decrease, &increase}, [] {
    if (KeptHunts* hunts = KeptHunts::Instance()) hunts->ResumeNextHunt();
  });
  // The back key, too, gives the hunt screen back.
  root.AddComponent<ClosedByBackKey>(LeaveMiniMode);
}

}  // namespace glint
