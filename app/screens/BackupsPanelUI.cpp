/*
 * Fills a fixed set of rows from one snapshot of the store's backups and runs the two-step
 * restore. Start takes the snapshot, Choose keeps a row's index into it and asks for confirmation,
 * and RestoreBackup or CancelRestore ends the choice. The index stays valid because only Start
 * replaces the snapshot, and it clears the choice too.
 */
#include "screens/BackupsPanelUI.h"

#include "chains/ChainTexts.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageManager.h"
#include "localisation/Placeholders.h"
#include "persistence/BackupManager.h"

namespace glint {

namespace {

std::string Text(const char* id) {
  LanguageManager* languages = LanguageManager::Instance();
  return languages != nullptr ? languages->GetText(id, LanguageManager::LanguageType::UI) : id;
}

}  // namespace

std::string BackupDateText(const StoreBackups::Backup& backup) {
  return DateTextAt(engine::Engine::Current().platform().LocalTimeOf(backup.madeAt));
}

void BackupsPanelUI::Start() {
  shown_ = backups_.Backups();
  for (std::size_t index = 0; index < fields_.rows.size(); ++index) {
    const Row& row = fields_.rows[index];
    // With 5 rows and 3 backups, rows 3 and 4 are hidden; backups beyond the last row are not
    // listed.
    row.object->SetActive(index < shown_.size());
    if (index < shown_.size()) row.date->SetText(BackupDateText(shown_[index]));
  }
  // Must follow the filling of shown_, which decides whether the status says there are none.
  CancelRestore();
}

void BackupsPanelUI::Choose(std::size_t row) {
  if (row >= shown_.size()) return;
  chosen_ = row;
  ShowStatus(FillPlaceholders(Text("Restore Confirm"), {{"*date*", BackupDateText(shown_[row])}}));
  if (fields_.confirmRow != nullptr) fields_.confirmRow->SetActive(true);
}

void BackupsPanelUI::RestoreBackup() {
  if (!chosen_) return;
  // Read before the reset empties chosen_; a second press then finds no choice and returns.
  const StoreBackups::Backup chosen = shown_[*chosen_];
  chosen_.reset();
  if (fields_.confirmRow != nullptr) fields_.confirmRow->SetActive(false);
  std::string error;
  if (backups_.RestoreBackup(chosen.file, error))
    ShowStatus(Text("Restore Done"));
  else
    ShowStatus(FillPlaceholders(Text("Restore Failed"), {{"*reason*", error}}));
}

void BackupsPanelUI::CancelRestore() {
  chosen_.reset();
  if (fields_.confirmRow != nullptr) fields_.confirmRow->SetActive(false);
  ShowStatus(shown_.empty() ? Text("Backups None") : "");
}

void BackupsPanelUI::ShowStatus(const std::string& text) {
  if (fields_.statusText != nullptr) fields_.statusText->SetText(text);
}

}  // namespace glint
