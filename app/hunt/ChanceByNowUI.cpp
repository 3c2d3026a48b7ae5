/*
 * Keeps the hunt screen's chance text, bar and encounters-left line in step with the hunt state. A
 * chain or language change only calls Show, which reads the existing calculator. A change of
 * method, game or charm changes the odds themselves, so it goes through Restart first, and Show
 * then draws from the new calculator or, without one, the placeholder.
 */
#include "hunt/ChanceByNowUI.h"

#include "engine/Engine.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "hunt/ChanceText.h"
#include "hunt/Mode.h"
#include "hunt/ShinyManager.h"
#include "localisation/LanguageManager.h"

namespace glint {

namespace {
constexpr double kHalf = 0.5;
constexpr double kMost = 0.9;
constexpr const char* kNoChance = "-";
}  // namespace

void ChanceByNowUI::Start() {
  const auto restart = [this] {
    Restart();
    Show(hunt_.chain());
  };
  subscriptions_.push_back(hunt_.onChainChanged.Subscribe([this](int chain) { Show(chain); }));
  subscriptions_.push_back(hunt_.onModeChanged.Subscribe([restart](const Mode*) { restart(); }));
  subscriptions_.push_back(hunt_.onGameChanged.Subscribe([restart](const Game*) { restart(); }));
  subscriptions_.push_back(hunt_.onShinyCharmChanged.Subscribe([restart](bool) { restart(); }));
  if (LanguageManager* languages = LanguageManager::Instance())
    subscriptions_.push_back(
        languages->onLanguageChanged.Subscribe([this] { Show(hunt_.chain()); }));
  restart();
}

// The handlers capture `this`, so they must not outlive the component.
void ChanceByNowUI::OnDestroy() { subscriptions_.clear(); }

void ChanceByNowUI::Restart() {
  chance_.reset();
  const Mode* mode = hunt_.mode();
  if (mode == nullptr || !mode->modifiesPerecentage()) return;
  // The mode pointer and the charm are captured as they are now, so the mode must stay alive until
  // the next Restart. The selected game can matter without being an argument: Breeding looks up
  // its generation on each call, which is why a game change also restarts.
  chance_.emplace(
      [mode, shinyCharm = hunt_.shinyCharm()](int counter) {
        // Probability speaks in percent and ChanceByNow in fractions: 2.5 becomes 0.025.
        return static_cast<double>(mode->Probability(shinyCharm, counter)) / 100.0;
      },
      ShinyManager::kCounterMax);
}

void ChanceByNowUI::Show(int chain) {
  // No calculator means no odds to show, so old figures are replaced by the dash, an empty bar and
  // an empty line.
  if (!chance_) {
    if (fields_.chance != nullptr) fields_.chance->SetText(kNoChance);
    if (fields_.bar != nullptr) fields_.bar->SetValue(0.0f);
    if (fields_.left != nullptr) fields_.left->SetText("");
    return;
  }
  const double chance = chance_->ChanceAt(chain);
  if (fields_.chance != nullptr)
    fields_.chance->SetText(
        ChanceText(chance, engine::Engine::Current().platform().device().culture.decimalSeparator));
  if (fields_.bar != nullptr) fields_.bar->SetValue(static_cast<float>(chance));
  LanguageManager* languages = LanguageManager::Instance();
  // Both counts start from the present chain, so they shift with every step of the counter.
  // Without a language manager the line keeps its previous text.
  if (fields_.left != nullptr && languages != nullptr)
    fields_.left->SetText(EncountersLeftText(
        languages->GetText("Chance Left", LanguageManager::LanguageType::UI),
        chance_->EncountersLeft(chain, kHalf), chance_->EncountersLeft(chain, kMost)));
}

}  // namespace glint
