/*
 * Mirrors the undo history in two buttons: each history event reads canUndo and canRedo afresh and
 * sets whether each button reacts and how opaque its symbol is.
 */
#include "hunt/UndoButtonsUI.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hunt/UndoHistory.h"

namespace glint {

void UndoButtonsUI::Start() {
  historyChanged_ = history_.onHistoryChanged.Subscribe([this] { UpdateUI(); });
  // The event only reports later changes, so the initial state has to be drawn here.
  UpdateUI();
}

void UndoButtonsUI::OnDestroy() { historyChanged_.Reset(); }

namespace {
constexpr float kUnusableAlpha = 0.35f;

// A button that can't be used now says so by its faded symbol.
void SetUsable(engine::ui::Button& button, bool usable) {
  button.SetInteractable(usable);
  if (auto* symbol = button.gameObject().FindChild("Text"))
    if (auto* text = symbol->GetComponent<engine::ui::Text>()) {
      // Works on a copy of the current colour, so the symbol keeps its tint and only its alpha
      // changes.
      engine::ui::Color color = text->style().color;
      color.a = usable ? 1.0f : kUnusableAlpha;
      text->SetColor(color);
    }
}
}  // namespace

void UndoButtonsUI::UpdateUI() {
  SetUsable(undo_, history_.canUndo());
  SetUsable(redo_, history_.canRedo());
}

}  // namespace glint
