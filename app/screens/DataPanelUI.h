#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "exchange/ImportPlan.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

namespace glint {

// The hunt data panel: the stream overlay switch, and the export and import of the chains and
// the hunt through a file named in its path field. An import first shows what it would add;
// only the confirm button adds it.
class DataPanelUI : public engine::Component {
 public:
  struct Fields {
    engine::ui::Text* overlayText = nullptr;
    engine::ui::InputField* pathField = nullptr;
    engine::ui::Text* statusText = nullptr;
    // The confirm and cancel buttons of a pending import.
    engine::GameObject* confirmRow = nullptr;
  };

  // The archive's name in the data folder, which the path field starts with.
  static constexpr const char* kArchiveName = "glint-hunts.json";

  explicit DataPanelUI(Fields fields) : fields_(fields) {}

  void Start() override;
  void OnDestroy() override;

  void ChangeOverlay();
  void ExportArchive();
  // The chain table, beside the archive's path with the .csv extension.
  void ExportCsv();
  // Reads and checks the file, then shows what it would add and waits for a confirmation.
  void ImportArchive();
  void ConfirmImport();
  void CancelImport();

 private:
  std::filesystem::path Path() const;
  void ShowStatus(const std::string& text);
  // Logs the failure and shows it in the current language.
  void ShowFailure(const std::string& reason);
  void ShowPending(const ImportPlan& plan);
  // How many of the file's chains are already kept, or nothing when none is.
  static std::string AlreadyKeptLine(const ImportPlan& plan);
  void UpdateOverlayUI();
  static std::string Text(const char* id);

  Fields fields_;
  std::optional<ImportPlan> pending_;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
