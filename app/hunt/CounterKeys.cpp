/*
 * Maps this frame's key presses to the hunt's actions. Update first checks that one of the count
 * buttons could really be tapped, then looks each key up in the desktop key map, passes it through
 * the repeat limit and hands the action to Do. Do calls the shared step and undo objects, or the
 * callback given for the next hunt.
 */
#include "hunt/CounterKeys.h"

#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "hunt/DesktopKeys.h"
#include "hunt/StepSize.h"
#include "hunt/UndoHistory.h"

namespace glint {

namespace {
// Eight counts a second at most from a held key.
constexpr double kRepeatSeconds = 0.125;
}  // namespace

CounterKeys::CounterKeys(std::vector<engine::ui::Button*> countButtons,
                         std::function<void()> nextHunt)
    : countButtons_(std::move(countButtons)),
      nextHunt_(std::move(nextHunt)),
      repeats_(kRepeatSeconds) {}

void CounterKeys::Update() {
  engine::Engine& engine = engine::Engine::Current();
  const DesktopKeys* keys = DesktopKeys::Instance();
  // The reachability check comes last because it casts a ray through the interface, which is
  // wasted on a frame without keys.
  if (keys == nullptr || engine.input().keys().empty() || !CounterReachable()) return;
  for (const engine::KeyPress& key : engine.input().keys()) {
    const std::optional<KeyAction> action = keys->map().ActionOf(key.name);
    // A key without an action stops at the first test and never reaches the repeat limit.
    if (action && repeats_.Pass(key, engine.time().time)) Do(*action);
  }
}

// The ray at the button's centre must hit the button itself, so anything lying over that point
// blocks the keys. One reachable button is enough, as the buttons belong to different layouts.
bool CounterKeys::CounterReachable() const {
  engine::Engine& engine = engine::Engine::Current();
  for (engine::ui::Button* button : countButtons_) {
    engine::GameObject& object = button->gameObject();
    if (!object.ActiveInHierarchy() || !button->IsInteractable()) continue;
    const engine::ui::Vec2 centre = engine::ui::RectTransform::RectOf(object).center();
    if (engine.ui().events().Raycast(engine.scene(), centre) == button) return true;
  }
  return false;
}

void CounterKeys::Do(KeyAction action) {
  StepSize* steps = StepSize::Instance();
  UndoHistory* history = UndoHistory::Instance();
  if (steps == nullptr || history == nullptr) return;
  switch (action) {
    case KeyAction::CountUp:
      steps->IncreaseChain();
      break;
    case KeyAction::CountDown:
      steps->DecreaseChain();
      break;
    case KeyAction::Undo:
      history->Undo();
      break;
    case KeyAction::Redo:
      history->Redo();
      break;
    case KeyAction::NextHunt:
      // An empty callback is allowed and makes the key do nothing.
      if (nextHunt_) nextHunt_();
      break;
  }
}

}  // namespace glint
