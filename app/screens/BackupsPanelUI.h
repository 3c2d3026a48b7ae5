#pragma once

#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "persistence/StoreBackups.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace glint {

class BackupManager;

// The list of the store's backups, newest first: choosing one asks for a confirmation, and only
// the confirm button (RestoreBackup) puts it back.
class BackupsPanelUI : public engine::Component {
 public:
  struct Row {
    engine::GameObject* object = nullptr;
    engine::ui::Text* date = nullptr;
  };
  struct Fields {
    std::vector<Row> rows;
    engine::ui::Text* statusText = nullptr;
    // The confirm and cancel buttons of a chosen backup.
    engine::GameObject* confirmRow = nullptr;
  };

  BackupsPanelUI(BackupManager& backups, Fields fields)
      : backups_(backups), fields_(std::move(fields)) {}

  void Start() override;

  void Choose(std::size_t row);
  void RestoreBackup();
  void CancelRestore();

 private:
  void ShowStatus(const std::string& text);

  BackupManager& backups_;
  Fields fields_;
  std::vector<StoreBackups::Backup> shown_;
  std::optional<std::size_t> chosen_;
};

// A backup's instant as the device writes dates.
std::string BackupDateText(const StoreBackups::Backup& backup);

}  // namespace glint
