/*
 * Keeps the two overlay files in step with the hunt. Each frame takes a snapshot of the displayed
 * state and compares it with the last one written, so the texts are built and the files replaced
 * only after a change. The on/off option goes through DataManager's load and save events, and both
 * a load and a switch drop the last snapshot to force a fresh write. Write uses the managers
 * without checking them, so it must run only after Current has returned a snapshot, as OnFrame
 * ensures.
 */
#include "overlay/OverlayManager.h"

#include <filesystem>
#include <string>

#include "chains/ChainTexts.h"
#include "engine/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "hunt/Game.h"
#include "hunt/Mode.h"
#include "hunt/OddsText.h"
#include "hunt/ShinyManager.h"
#include "localisation/LanguageManager.h"
#include "overlay/OverlayText.h"
#include "persistence/DataManager.h"
#include "timer/TimeManager.h"

namespace glint {

namespace {

// A failure is logged and not passed on. The caller has already noted the snapshot as written, so
// the file is tried again at the next change and not on every frame.
void WriteOverlayFile(std::string_view name, const std::string& text) {
  const std::string folder = engine::Engine::Current().platform().device().persistentDataPath;
  // A run without a data folder has nowhere for streaming software to look.
  if (folder.empty()) return;
  std::string error;
  if (!engine::WriteAtomically(std::filesystem::path(folder) / name, text, error))
    engine::LogError("Error: the stream overlay " + std::string(name) + " can't be written (" +
                     error + ")");
}

OverlayLine Line(LanguageManager& languages, std::string_view captionId, std::string value) {
  return {languages.GetText(captionId, Language::LanguageType::UI), std::move(value)};
}

}  // namespace

// Without a DataManager the overlay can still be switched on, but it starts switched off in every
// run.
void OverlayManager::OnBegin() {
  DataManager* data = DataManager::Instance();
  if (data == nullptr) {
    engine::LogError("Error: OverlayManager can't keep its option without DataManager");
    return;
  }
  persistence_.push_back(data->onLoadUserData.Subscribe([this] { LoadData(); }));
  persistence_.push_back(data->onSaveUserData.Subscribe([this] { SaveData(); }));
}

void OverlayManager::OnFrame() {
  if (!enabled_) return;
  const std::optional<Shown> now = Current();
  // An empty written_ never equals a snapshot, so the first frame after a reset writes the files.
  if (!now || now == written_) return;
  written_ = now;
  Write();
}

void OverlayManager::ChangeOverlay() {
  enabled_ = !enabled_;
  // Without this, switching the overlay off and on with nothing changed in between would write
  // nothing. When it has just been switched off, OnFrame returns at once.
  written_.reset();
  OnFrame();
}

// Holds the raw values and not the finished texts, so an unchanged frame costs a few comparisons.
// While the timer runs, each new value of seconds makes a new snapshot.
std::optional<OverlayManager::Shown> OverlayManager::Current() {
  const ShinyManager* hunt = ShinyManager::Instance();
  const TimeManager* timer = TimeManager::Instance();
  const LanguageManager* languages = LanguageManager::Instance();
  if (hunt == nullptr || timer == nullptr || languages == nullptr) return std::nullopt;
  return Shown{.chain = hunt->chain(),
               .game = hunt->gameSelected(),
               .mode = hunt->modeSelected(),
               .shinyCharm = hunt->shinyCharm(),
               .percent = hunt->showPercentage(),
               .seconds = timer->timePassed(),
               .language = languages->selectedLanguage()};
}

void OverlayManager::Write() const {
  const ShinyManager& hunt = *ShinyManager::Instance();
  LanguageManager& languages = *LanguageManager::Instance();
  const Game* game = hunt.game();
  const Mode* mode = hunt.mode();
  // Without a selected mode there are no odds to work out, so a dash stands in, as it does for the
  // method and the game below.
  const std::string odds =
      mode == nullptr
          ? "-"
          : OddsText(*mode, hunt.shinyCharm(), hunt.chain(), hunt.showPercentage(),
                     engine::Engine::Current().platform().device().culture.decimalSeparator);
  const OverlayContent content{
      .encounters = Line(languages, "Encounters", std::to_string(hunt.chain())),
      .odds = Line(languages, "Odds", odds),
      .method = Line(languages, "Method", mode == nullptr ? "-" : mode->name()),
      .game = Line(languages, "Game", game == nullptr ? "-" : game->name),
      .elapsed = Line(languages, "Duration", DurationText(TimeManager::Instance()->timePassed()))};
  WriteOverlayFile(kTextFile, OverlayPlainText(content));
  WriteOverlayFile(kHtmlFile, OverlayHtml(content));
}

void OverlayManager::LoadData() {
  DataManager::LoadUserData<UserData>([this](const UserData& record) {
    // Set inside the callback, which does not run without a DataManager; SaveData then stays
    // refused.
    isLoaded = true;
    enabled_ = record.enabled;
    written_.reset();
  });
}

void OverlayManager::SaveData() {
  // Nothing is saved before the stored option was applied in this run.
  if (!isLoaded) return;
  DataManager::SaveUserData(UserData{.enabled = enabled_});
}

}  // namespace glint
