/*
 * Shows the current hunt to streaming software through two files and a live page. Each frame,
 * OnFrame first brings the page server in line with the switch and the style's port, then takes a
 * snapshot of the hunt and writes only if it differs from the last one written. Clearing that
 * snapshot is how the other methods ask for a fresh write: a style change, a toggle, a loaded
 * record and a newly started server all do so. A port that failed is remembered separately, so
 * that it is not tried again on each frame.
 */
#include "overlay/OverlayManager.h"

#include <filesystem>
#include <string>

#include "chains/ChainTexts.h"
#include "engine/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "hunt/ChanceText.h"
#include "hunt/Game.h"
#include "hunt/Mode.h"
#include "hunt/OddsText.h"
#include "hunt/SelectedGeneration.h"
#include "hunt/ShinyManager.h"
#include "localisation/LanguageManager.h"
#include "overlay/OverlayStyle.h"
#include "overlay/OverlayText.h"
#include "pageserver/LivePageServer.h"
#include "persistence/DataManager.h"
#include "stats/HuntStatistics.h"
#include "timer/TimeManager.h"

namespace glint {

namespace {

// A failed write is only logged; the caller gets no result and carries on with the next output.
void WriteOverlayFile(std::string_view name, const std::string& text) {
  const std::string folder = engine::Engine::Current().platform().device().persistentDataPath;
  // A run without a data folder has nowhere for streaming software to look.
  if (folder.empty()) return;
  std::string error;
  if (!engine::WriteAtomically(std::filesystem::path(folder) / name, text, error))
    engine::LogError("Error: the stream overlay " + std::string(name) + " can't be written (" +
                     error + ")");
}

// Without an OverlayStyle the look keeps the defaults of OverlayLook.
OverlayLook Look() {
  OverlayLook look;
  const OverlayStyle* style = OverlayStyle::Instance();
  if (style == nullptr) return look;
  look.textSize = style->style().textSize;
  look.colour = style->style().colour;
  look.outline = style->style().outline;
  // The loop number is both the place in the shown array and the value of the Line enumerator, so
  // the two must stay in the same order.
  for (int line = 0; line < OverlayStyle::kLineCount; ++line)
    look.shown[line] = style->Shows(static_cast<OverlayStyle::Line>(line));
  return look;
}

OverlayLine Line(LanguageManager& languages, std::string_view captionId, std::string value) {
  return {languages.GetText(captionId, Language::LanguageType::UI), std::move(value)};
}

}  // namespace

// The constructor and destructor are defined here because the header only declares LivePageServer,
// and the unique_ptr needs the complete type to delete it.
OverlayManager::OverlayManager() = default;
OverlayManager::~OverlayManager() = default;

void OverlayManager::OnBegin() {
  if (OverlayStyle* style = OverlayStyle::Instance())
    persistence_.push_back(style->onStyleChanged.Subscribe([this] {
      // Drawn again in the new style, and served on the new port if it changed.
      written_.reset();
      // Forgetting the failed port lets any style change try it again, even when the port number
      // stayed the same.
      failedPort_.reset();
    }));
  DataManager* data = DataManager::Instance();
  if (data == nullptr) {
    engine::LogError("Error: OverlayManager can't keep its option without DataManager");
    return;
  }
  persistence_.push_back(data->onLoadUserData.Subscribe([this] { LoadData(); }));
  persistence_.push_back(data->onSaveUserData.Subscribe([this] { SaveData(); }));
}

void OverlayManager::OnFrame() {
  // Runs before the enabled check because it also stops the server once the overlay is off, and
  // before the comparison because a new server clears written_ and so gets its content in this
  // same frame.
  UpdateServer();
  if (!enabled_) return;
  const std::optional<Shown> now = Current();
  // An empty written_ equals no snapshot, so a reset always leads to a write. The snapshot holds
  // whole seconds, so a running timer alone causes a write each time its second changes, not on
  // every frame.
  if (!now || now == written_) return;
  // Recorded before writing, so a file that can't be written is tried again at the next change and
  // not on the next frame.
  written_ = now;
  Write();
}

void OverlayManager::ChangeOverlay() {
  enabled_ = !enabled_;
  written_.reset();
  failedPort_.reset();
  // Run at once instead of waiting for the next frame: switching on writes and serves within this
  // call, switching off closes the server.
  OnFrame();
}

void OverlayManager::UpdateServer() {
  const OverlayStyle* style = OverlayStyle::Instance();
  const int port = style != nullptr ? style->style().port : OverlayStyle::kDefaultPort;
  // The old server is released before another is started below. If the style's port goes from 8000
  // to 8001, the server on 8000 ends here and the code further down opens 8001.
  if (!enabled_ || (server_ != nullptr && server_->port() != port)) server_.reset();
  if (!enabled_) {
    serveFailure_.clear();
    return;
  }
  // After a failure on 8000 this returns on every frame while the port stays 8000, and
  // serveFailure_ keeps its text. Another port passes, as does the same one once failedPort_ has
  // been cleared.
  if (server_ != nullptr || failedPort_ == port) return;
  std::string error;
  server_ =
      pageserver::LivePageServer::Start(static_cast<std::uint16_t>(port), OverlayLivePage(), error);
  if (server_ == nullptr) {
    // Another program may hold the port; the files still serve, so this is no error.
    failedPort_ = port;
    serveFailure_ = error;
    engine::LogWarning("The live overlay page is not served: " + error);
    return;
  }
  serveFailure_.clear();
  // The new server has had nothing published yet, so the next comparison must fail for Write to
  // send it the present content.
  written_.reset();
  engine::LogInfo("The live overlay page is served on " + *address());
}

std::optional<std::string> OverlayManager::address() const {
  if (server_ == nullptr) return std::nullopt;
  return "http://127.0.0.1:" + std::to_string(server_->port()) + "/";
}

int OverlayManager::viewers() const { return server_ != nullptr ? server_->openStreams() : 0; }

std::optional<OverlayManager::Shown> OverlayManager::Current() {
  const ShinyManager* hunt = ShinyManager::Instance();
  const TimeManager* timer = TimeManager::Instance();
  const LanguageManager* languages = LanguageManager::Instance();
  // The snapshot needs all three managers; while one is absent OnFrame writes nothing and the
  // files keep their last content.
  if (hunt == nullptr || timer == nullptr || languages == nullptr) return std::nullopt;
  return Shown{.chain = hunt->chain(),
               .game = hunt->gameSelected(),
               .mode = hunt->modeSelected(),
               .shinyCharm = hunt->shinyCharm(),
               .percent = hunt->showPercentage(),
               .seconds = timer->timePassed(),
               .language = languages->selectedLanguage()};
}

// Uses the managers without checking them, so it may only be called after Current() has returned a
// snapshot, as OnFrame does. A hunt without a game or method is still written, with "-" in the
// places that depend on them.
void OverlayManager::Write() const {
  const ShinyManager& hunt = *ShinyManager::Instance();
  LanguageManager& languages = *LanguageManager::Instance();
  const Game* game = hunt.game();
  const Mode* mode = hunt.mode();
  const std::string odds =
      mode == nullptr
          ? "-"
          : OddsText(*mode, hunt.shinyCharm(), hunt.chain(), hunt.showPercentage(),
                     engine::Engine::Current().platform().device().culture.decimalSeparator);
  const std::string& separator =
      engine::Engine::Current().platform().device().culture.decimalSeparator;
  const std::optional<double> chance =
      ChanceWithin(mode, SelectedGeneration(), hunt.shinyCharm(), hunt.chain());
  const OverlayContent content{
      .encounters = Line(languages, "Encounters", std::to_string(hunt.chain())),
      .odds = Line(languages, "Odds", odds),
      .method = Line(languages, "Method", mode == nullptr ? "-" : mode->name()),
      .game = Line(languages, "Game", game == nullptr ? "-" : game->name),
      .elapsed = Line(languages, "Duration", DurationText(TimeManager::Instance()->timePassed())),
      .chance = Line(languages, "Chance By Now", chance ? ChanceText(*chance, separator) : "-")};
  WriteOverlayFile(kTextFile, OverlayPlainText(content));
  WriteOverlayFile(kHtmlFile, OverlayHtml(content));
  // Only the live page is handed the look along with the content; both files are built from the
  // content alone.
  if (server_ != nullptr) server_->Publish(OverlayEventJson(content, Look()));
}

void OverlayManager::LoadData() {
  DataManager::LoadUserData<UserData>([this](const UserData& record) {
    isLoaded = true;
    enabled_ = record.enabled;
    // Makes the next frame write in full if the loaded option is on, whatever was written before
    // the record arrived.
    written_.reset();
  });
}

void OverlayManager::SaveData() {
  // Nothing is saved before the stored option was applied in this run.
  if (!isLoaded) return;
  DataManager::SaveUserData(UserData{.enabled = enabled_});
}

}  // namespace glint
