/*
 * Exports the hunt and its chains to a file, exports the chain table as CSV, and brings an archive
 * back in two steps. ImportArchive reads and parses the file, compares it with the current hunt
 * and stores the resulting plan in pending_; ConfirmImport takes that plan out and applies it to
 * the live managers. Both exports and a new import begin with CancelImport, so a waiting plan
 * never carries over into another operation. Results and failures share one status text. The path
 * field, status text and confirm row may each be null, and their part is then skipped.
 */
#include "screens/DataPanelUI.h"

#include <vector>

#include "chains/ChainManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "exchange/ArchiveFile.h"
#include "exchange/ArchiveJson.h"
#include "exchange/ChainsCsv.h"
#include "exchange/LiveHunt.h"
#include "hunt/ShinyManager.h"
#include "hunt/UndoHistory.h"
#include "localisation/LanguageManager.h"
#include "localisation/Placeholders.h"
#include "overlay/OverlayManager.h"
#include "screens/OptionsPanelUI.h"
#include "timer/TimeManager.h"

namespace glint {

namespace {

// A preview names this many chains; a longer list ends in an ellipsis.
constexpr std::size_t kNamesShown = 5;

// The separator goes before each name but the first, and the ellipsis appears only past
// kNamesShown: five chains give five names and nothing more, seven give the first five and then
// the ellipsis.
std::string NamesOf(const std::vector<HuntArchive::SavedChain>& chains) {
  std::string names;
  for (std::size_t index = 0; index < chains.size() && index < kNamesShown; ++index)
    names += (index == 0 ? "" : ", ") + chains[index].n;
  if (chains.size() > kNamesShown) names += ", \u2026";
  return names;
}

// Empty lines are left out.
std::string Lines(const std::vector<std::string>& lines) {
  // The newline is added only once there is text before it, so a skipped line leaves no gap: "",
  // "a", "", "b" becomes "a", newline, "b". Callers can therefore push an optional line without
  // checking it first.
  std::string text;
  for (const std::string& line : lines)
    if (!line.empty()) text += (text.empty() ? "" : "\n") + line;
  return text;
}

bool HaveManagers() {
  const bool present = ChainManager::Instance() != nullptr && ShinyManager::Instance() != nullptr &&
                       TimeManager::Instance() != nullptr && UndoHistory::Instance() != nullptr;
  if (!present) engine::LogError("Error: the hunt data panel has no hunt to export or import");
  return present;
}

std::filesystem::path DataFolder() {
  return engine::Engine::Current().platform().device().persistentDataPath;
}

// Built afresh from the managers on each call. The pointers are dereferenced unchecked, so
// HaveManagers must have returned true first.
HuntArchive CurrentArchive() {
  return LiveArchive(*ChainManager::Instance(), *ShinyManager::Instance(),
                     *TimeManager::Instance());
}

}  // namespace

void DataPanelUI::Start() {
  if (fields_.pathField != nullptr) {
    fields_.pathField->SetText((DataFolder() / kArchiveName).string());
  }
  // Nothing is pending yet, so the confirm and cancel buttons stay hidden until an import has a
  // plan to offer.
  if (fields_.confirmRow != nullptr) fields_.confirmRow->SetActive(false);
  if (LanguageManager* languages = LanguageManager::Instance())
    subscriptions_.push_back(languages->onLanguageChanged.Subscribe([this] { UpdateOverlayUI(); }));
  UpdateOverlayUI();
}

// The language handler captures `this`, so its subscription must not outlive the component.
void DataPanelUI::OnDestroy() { subscriptions_.clear(); }

void DataPanelUI::ChangeOverlay() {
  OverlayManager* overlay = OverlayManager::Instance();
  if (overlay == nullptr) {
    engine::LogError("Error: the stream overlay can't be switched without OverlayManager");
    return;
  }
  overlay->ChangeOverlay();
  UpdateOverlayUI();
}

void DataPanelUI::UpdateOverlayUI() {
  if (const OverlayManager* overlay = OverlayManager::Instance())
    OptionsPanelUI::ShowSwitch(fields_.overlayText, overlay->enabled());
}

// Read from the field on each call, so an edited path takes effect with the next operation;
// without a field the path is empty.
std::filesystem::path DataPanelUI::Path() const {
  return fields_.pathField != nullptr ? std::filesystem::path(fields_.pathField->text())
                                      : std::filesystem::path();
}

void DataPanelUI::ExportArchive() {
  CancelImport();
  if (!HaveManagers()) return;
  // Kept in a local so that the count in the log and the status belongs to the very archive that
  // was written.
  const HuntArchive archive = CurrentArchive();
  std::string error;
  if (!WriteArchiveFile(Path(), DataFolder(), ArchiveToJson(archive), error))
    return ShowFailure(error);
  engine::LogInfo("Exported " + std::to_string(archive.chains.size()) + " chains to " +
                  Path().string());
  ShowStatus(FillPlaceholders(
      Text("Export Done"),
      {{"*count*", std::to_string(archive.chains.size())}, {"*file*", Path().string()}}));
}

void DataPanelUI::ExportCsv() {
  CancelImport();
  if (!HaveManagers()) return;
  // Only the extension changes: "glint-hunts.json" becomes "glint-hunts.csv" in the same folder,
  // and a name without an extension gains one.
  const std::filesystem::path file = std::filesystem::path(Path()).replace_extension(".csv");
  std::string error;
  if (!WriteArchiveFile(file, DataFolder(),
                        ChainsToCsv(CurrentArchive().chains, *ShinyManager::Instance()), error))
    return ShowFailure(error);
  engine::LogInfo("Exported the chain table to " + file.string());
  ShowStatus(FillPlaceholders(Text("Csv Done"), {{"*file*", file.string()}}));
}

void DataPanelUI::ImportArchive() {
  CancelImport();
  if (!HaveManagers()) return;
  std::string error;
  const std::optional<std::string> text = ReadArchiveFile(Path(), error);
  if (!text) return ShowFailure(error);
  const ArchiveRead read = ReadArchiveJson(*text, *ShinyManager::Instance());
  if (!read.archive) return ShowFailure(Path().string() + " is no archive: " + read.error);
  // The plan is worked out against the hunt as it stands now; nothing is changed until
  // ConfirmImport.
  ImportPlan plan = PlanImport(*read.archive, CurrentArchive());
  if (plan.empty()) return ShowStatus(Lines({Text("Import Nothing"), AlreadyKeptLine(plan)}));
  // The preview has to be drawn before the next line moves the plan away.
  ShowPending(plan);
  pending_ = std::move(plan);
  if (fields_.confirmRow != nullptr) fields_.confirmRow->SetActive(true);
}

void DataPanelUI::ShowPending(const ImportPlan& plan) {
  std::vector<std::string> lines;
  if (!plan.chains.empty())
    lines.push_back(FillPlaceholders(
        Text("Import Preview"),
        {{"*count*", std::to_string(plan.chains.size())}, {"*names*", NamesOf(plan.chains)}}));
  if (plan.hunt)
    lines.push_back(
        FillPlaceholders(Text("Import Hunt"), {{"*chain*", std::to_string(plan.hunt->chain)}}));
  if (plan.huntLeftOut) lines.push_back(Text("Import Hunt Kept"));
  lines.push_back(AlreadyKeptLine(plan));
  ShowStatus(Lines(lines));
}

void DataPanelUI::ConfirmImport() {
  // A confirmation with no plan waiting does nothing. If a manager is missing, the plan stays
  // pending.
  if (!pending_ || !HaveManagers()) return;
  // Moved into a local first, because CancelImport resets pending_. CancelImport also blanks the
  // status, so the result can only be shown after it.
  const ImportPlan plan = std::move(*pending_);
  CancelImport();
  ApplyLive(plan, *ChainManager::Instance(), *ShinyManager::Instance(), *TimeManager::Instance(),
            *UndoHistory::Instance());
  engine::LogInfo("Imported " + ImportSummary(plan));
  std::vector<std::string> lines;
  if (!plan.chains.empty())
    lines.push_back(
        FillPlaceholders(Text("Import Done"), {{"*count*", std::to_string(plan.chains.size())}}));
  if (plan.hunt)
    lines.push_back(FillPlaceholders(Text("Import Hunt Done"),
                                     {{"*chain*", std::to_string(plan.hunt->chain)}}));
  ShowStatus(Lines(lines));
}

// Doubles as the clean start of the other operations. Since it empties the status text, callers
// must write their own message afterwards.
void DataPanelUI::CancelImport() {
  pending_.reset();
  if (fields_.confirmRow != nullptr) fields_.confirmRow->SetActive(false);
  ShowStatus("");
}

void DataPanelUI::ShowStatus(const std::string& text) {
  if (fields_.statusText != nullptr) fields_.statusText->SetText(text);
}

void DataPanelUI::ShowFailure(const std::string& reason) {
  engine::LogError("Error: " + reason);
  ShowStatus(FillPlaceholders(Text("File Error"), {{"*reason*", reason}}));
}

std::string DataPanelUI::AlreadyKeptLine(const ImportPlan& plan) {
  if (plan.chainsAlreadyKept == 0) return {};
  return FillPlaceholders(Text("Import Same"),
                          {{"*count*", std::to_string(plan.chainsAlreadyKept)}});
}

// Without a language manager the id itself is shown, so the panel still says something.
std::string DataPanelUI::Text(const char* id) {
  LanguageManager* languages = LanguageManager::Instance();
  return languages != nullptr ? languages->GetText(id, LanguageManager::LanguageType::UI) : id;
}

}  // namespace glint
