#include "hunt/UndoButtonsUI.h"

#include "engine/ui/Button.h"
#include "hunt/UndoHistory.h"

namespace glint {

void UndoButtonsUI::Start() {
  historyChanged_ = history_.onHistoryChanged.Subscribe([this] { UpdateUI(); });
  UpdateUI();
}

void UndoButtonsUI::OnDestroy() { historyChanged_.Reset(); }

void UndoButtonsUI::UpdateUI() {
  undo_.SetInteractable(history_.canUndo());
  redo_.SetInteractable(history_.canRedo());
}

}  // namespace glint
