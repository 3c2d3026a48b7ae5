/*
 * Turns the hunt's counter into the chance text, the bar and the two goal sentences. A counter
 * event or a language change just redraws through Show, while a method, game or probability event
 * first goes through Restart, which replaces the calculator. Whether chance_ holds a value decides
 * between the placeholder and real figures, and GoalsText relies on Show having checked that.
 */
#include "hunt/ChanceByNowUI.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "hunt/ChanceText.h"
#include "hunt/Mode.h"
#include "hunt/ShinyManager.h"
#include "localisation/LanguageManager.h"

namespace glint {

namespace {
constexpr int kGoals[] = {50, 90};
constexpr const char* kNoChance = "-";
constexpr const char* kGoalSeparator = " \u00B7 ";
}  // namespace

void ChanceByNowUI::Start() {
  // Restart has to come before Show, which reads the chance_ that Restart replaces.
  const auto restart = [this] {
    Restart();
    Show(hunt_.chain());
  };
  subscriptions_.push_back(hunt_.onChainChanged.Subscribe([this](int chain) { Show(chain); }));
  subscriptions_.push_back(hunt_.onModeChanged.Subscribe([restart](const Mode*) { restart(); }));
  subscriptions_.push_back(hunt_.onGameChanged.Subscribe([restart](const Game*) { restart(); }));
  // The charm, and the Custom method's odds, announce new odds.
  subscriptions_.push_back(hunt_.onProbabilityChanged.Subscribe([restart](int) { restart(); }));
  if (LanguageManager* languages = LanguageManager::Instance())
    subscriptions_.push_back(
        languages->onLanguageChanged.Subscribe([this] { Show(hunt_.chain()); }));
  restart();
}

// The handlers capture this, so they must not outlive the component.
void ChanceByNowUI::OnDestroy() { subscriptions_.clear(); }

void ChanceByNowUI::Restart() {
  chance_.reset();
  const Mode* mode = hunt_.mode();
  // chance_ is already empty here, so returning early makes Show draw the dash, an empty bar and
  // no goals.
  if (mode == nullptr || !mode->modifiesPerecentage()) return;
  // The charm is captured by value, so switching it has no effect on this calculator until Restart
  // builds a new one.
  chance_.emplace(
      [mode, shinyCharm = hunt_.shinyCharm()](int counter) {
        // Probability answers in percent and Odds wants a fraction: 0.5 becomes 0.005.
        return static_cast<double>(mode->Probability(shinyCharm, counter)) / 100.0;
      },
      kFormulaCounterMax);
}

// Short of a goal, the total at which the hunt gets there, which stays put as the count grows;
// past it, the encounters from here for another chance of that size.
std::string ChanceByNowUI::GoalsText(int chain) {
  LanguageManager* languages = LanguageManager::Instance();
  if (languages == nullptr) return "";
  const double chance = chance_->ChanceAt(chain);
  std::string text;
  for (const int goal : kGoals) {
    const double share = goal / 100.0;
    // At a chance of 0.6 the 50 goal is reached and counts on from chain, while the 90 goal is not
    // and counts from 0.
    const bool reached = chance >= share;
    if (!text.empty()) text += kGoalSeparator;
    text += ChanceGoalText(
        languages->GetText(reached ? "Chance Another" : "Chance Total",
                           LanguageManager::LanguageType::UI),
        goal, reached ? chance_->EncountersLeft(chain, share) : chance_->EncountersLeft(0, share));
  }
  return text;
}

void ChanceByNowUI::Show(int chain) {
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
  if (fields_.left != nullptr) fields_.left->SetText(GoalsText(chain));
}

}  // namespace glint
