/*
 * Builds the backups panel: a card with a row per backup, a status text, a confirm row and a Close
 * button. The parts are built first and their pointers gathered in Fields, which BackupsPanelUI
 * receives at the very end. The buttons act on that component, so choosing, cancelling and
 * restoring are its work, while Close goes straight to the screen manager.
 */
#include "screens/BackupsPanel.h"

#include <functional>
#include <string>

#include "engine/Log.h"
#include "engine/ui/UiObject.h"
#include "frame/ClosedByBackKey.h"
#include "frame/ResourceManager.h"
#include "persistence/BackupManager.h"
#include "screens/BackupsPanelUI.h"
#include "screens/ScreenManagers.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"

namespace glint {

namespace {

using engine::GameObject;
using engine::ui::Layout;

using parts::kCardWidth;
using parts::kInnerWidth;
using parts::kInset;
// Rows and status text are placed from the top, the confirm row and Close from the bottom. The 14
// rows end at 120 + 14 * 52 = 848, the confirm row spans 988 to 1076 and Close 1100 to 1188, so
// more or taller rows need a taller card.
constexpr float kCardHeight = 1224.0f;
constexpr float kRowsTop = 120.0f;
constexpr float kRowHeight = 52.0f;
constexpr float kButtonHeight = 88.0f;

// The object is named from 1, "Backup1" for index 0, while Choose gets the index from 0. That
// index is also the row's place in Fields::rows, so rows have to be added in order.
BackupsPanelUI::Row AddRow(GameObject& root, GameObject& body, std::size_t index) {
  auto& button =
      parts::AddButton(body, "Backup" + std::to_string(index + 1),
                       Layout::Box(kInset, kRowsTop + static_cast<float>(index) * kRowHeight,
                                   kInnerWidth, kRowHeight - 6),
                       theme::kSurfaceRaised, [&root, index] {
                         // Looked up at the press because the component does not exist yet when
                         // the row is built. On a panel that was left without one, the press does
                         // nothing.
                         if (auto* panel = root.GetComponent<BackupsPanelUI>())
                           panel->Choose(index);
                       });
  engine::ui::Text& date = parts::AddLabel(button.gameObject(), "Text", Layout::Fill(12), "",
                                           parts::LeftAligned(theme::Body(26)));
  return {.object = &button.gameObject(), .date = &date};
}

GameObject& AddConfirmRow(GameObject& root, GameObject& body) {
  auto& row = engine::ui::AddUiObject(
      body, "ConfirmRow", Layout::Box(kInset, kCardHeight - 236, kInnerWidth, kButtonHeight));
  // Two halves and the gap between them fill the inner width exactly.
  const float half = (kInnerWidth - theme::kGap) / 2;
  parts::AddTextButton(row, "CancelRestore", Layout::Box(0, 0, half, kButtonHeight),
                       theme::kSurfaceRaised, "Cancel", theme::Title(28),
                       parts::OnComponent(root, &BackupsPanelUI::CancelRestore));
  parts::AddTextButton(
      row, "RestoreBackup", Layout::Box(half + theme::kGap, 0, half, kButtonHeight), theme::kAccent,
      "Put Back", theme::OnAccent(28), parts::OnComponent(root, &BackupsPanelUI::RestoreBackup));
  // Shown while a backup waits for its confirmation: the back key drops it, the panel stays.
  row.AddComponent<ClosedByBackKey>(parts::OnComponent(root, &BackupsPanelUI::CancelRestore));
  return row;
}

}  // namespace

void BuildBackupsPanel(GameObject& root, const ScreenManagers& managers) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  root.AddComponent<engine::ui::Image>("", theme::kVeil);
  auto& card = parts::AddCard(root, "Card", Layout::Centered(0, 0, kCardWidth, kCardHeight),
                              theme::kSurface);
  GameObject& body = card.gameObject();
  parts::AddLocalisedLabel(body, "Title", Layout::TopBand(36, 64, kInset), "Backups",
                           theme::Headline(48));
  BackupsPanelUI::Fields fields;
  // All kKept rows are built up front, however many backups there are.
  for (std::size_t index = 0; index < StoreBackups::kKept; ++index)
    fields.rows.push_back(AddRow(root, body, index));
  engine::ui::TextStyle status = parts::LeftAligned(theme::Body(26));
  // Starts the text right under the rows, whether it takes one line or several.
  status.vertical = engine::ui::VerticalAlign::Top;
  fields.statusText = &parts::AddLabel(
      body, "BackupStatus",
      Layout::Box(kInset, kRowsTop + StoreBackups::kKept * kRowHeight + 8, kInnerWidth, 150), "",
      status);
  fields.confirmRow = &AddConfirmRow(root, body);
  // The button keeps a pointer to the screen manager, which must therefore outlive the panel.
  parts::AddTextButton(body, "CloseCurrentPanel",
                       Layout::Box(kInset, kCardHeight - 124, kInnerWidth, kButtonHeight),
                       theme::kAccent, "Close", theme::OnAccent(32),
                       std::bind_front(&ResourceManager::CloseCurrentPanel, &managers.screens));
  // Asked for only after the card is complete, so without a manager the panel still opens with its
  // title and a working Close button.
  BackupManager* backups = BackupManager::Instance();
  if (backups == nullptr) {
    engine::LogError("Error: the backups panel has no BackupManager to list");
    return;
  }
  // Comes last because it takes over `fields`, whose pointers must all be set by then.
  root.AddComponent<BackupsPanelUI>(*backups, std::move(fields));
}

}  // namespace glint
