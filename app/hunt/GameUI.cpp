/*
 * Redraws the hunt screen's widgets from the hunt state. Start subscribes to the hunt's events and
 * then draws everything once from the current values. A method change is remembered in mode_ and
 * runs on into UpdateChainUI, which also refreshes the odds and the HA and IV hints, since all of
 * them depend on both the method and the count. Widgets are optional: a null field is skipped.
 */
#include "hunt/GameUI.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "hunt/Mode.h"
#include "hunt/OddsText.h"
#include "hunt/ShinyManager.h"
#include "hunt/ShownModeName.h"
#include "localisation/LanguageManager.h"
#include "localisation/LocalisedText.h"

namespace glint {

namespace {

constexpr engine::ui::Color kCharmOn{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::ui::Color kCharmOff{1.0f, 1.0f, 1.0f, 0.6f};

// A hidden label keeps its old text, which is harmless because showing it again sets the text
// anew.
void ShowHint(engine::ui::Text* label, bool shown, const std::string& text) {
  if (label == nullptr) return;
  label->gameObject().SetActive(shown);
  if (shown) label->SetText(text);
}

}  // namespace

void GameUI::Start() {
  subscriptions_.push_back(
      hunt_.onChainChanged.Subscribe([this](int chain) { UpdateChainUI(chain); }));
  subscriptions_.push_back(hunt_.onPPChanged.Subscribe([this](int pp) { UpdatePPUI(pp); }));
  subscriptions_.push_back(
      hunt_.onModeChanged.Subscribe([this](const Mode* mode) { UpdateModeUI(mode); }));
  subscriptions_.push_back(
      hunt_.onGameChanged.Subscribe([this](const Game* game) { UpdateGameUI(game); }));
  subscriptions_.push_back(
      hunt_.onShinyCharmChanged.Subscribe([this](bool active) { UpdateShinyCharm(active); }));
  subscriptions_.push_back(
      hunt_.onProbabilityChanged.Subscribe([this](int chain) { UpdateProbabilityUI(chain); }));
  // The method's name is the part drawn here that follows the language, so it is redrawn with the
  // method already selected.
  if (LanguageManager* languages = LanguageManager::Instance())
    subscriptions_.push_back(
        languages->onLanguageChanged.Subscribe([this] { UpdateModeUI(hunt_.mode()); }));
  // An edit that changed nothing (text that is no number) shows the real count again.
  for (engine::ui::InputField* counter : {fields_.chain1, fields_.chain2})
    if (counter != nullptr)
      subscriptions_.push_back(counter->onEndEdit.Subscribe(
          [this](const std::string&) { UpdateChainUI(hunt_.chain()); }));
  // The PP field gets the same treatment as the counters: once editing ends, it shows the value
  // the hunt really holds.
  if (fields_.pp != nullptr)
    subscriptions_.push_back(
        fields_.pp->onEndEdit.Subscribe([this](const std::string&) { UpdatePPUI(hunt_.pp()); }));
  // The first draw reads the state directly instead of waiting for an event. The method goes
  // before UpdateUI because the odds and hints are computed through mode_.
  UpdateGameUI(hunt_.game());
  UpdateModeUI(hunt_.mode());
  UpdateShinyCharm(hunt_.shinyCharm());
  UpdateUI();
}

void GameUI::OnDestroy() { subscriptions_.clear(); }

void GameUI::UpdateGameUI(const Game* game) {
  // Without a game the previous picture stays.
  if (game == nullptr || fields_.gameImage == nullptr) return;
  fields_.gameImage->SetSprite(game->sprite);
  // The size is taken from the picture, so this has to follow SetSprite.
  fields_.gameImage->SetNativeSize();
}

void GameUI::UpdateModeUI(const Mode* mode) {
  // Must be set before UpdateChainUI below, which would otherwise compute odds and hints with the
  // previous method.
  mode_ = mode;
  if (fields_.modeText != nullptr) fields_.modeText->SetText(ShownModeName(mode));
  UpdateChainUI(hunt_.chain());
}

void GameUI::UpdateShinyCharm(bool active) {
  if (fields_.shinyImage != nullptr) fields_.shinyImage->SetColor(active ? kCharmOn : kCharmOff);
  // The tint alone is hard to read: the switch also says its state and looks pressed when on.
  if (fields_.charmButton != nullptr)
    fields_.charmButton->SetColor(active ? fields_.charmButtonOn : fields_.charmButtonOff);
  // The caption is written through its LocalisedText component rather than as plain text, so the
  // words come from a text id. Without the label or the component, the tint and button colour set
  // above are all that changes.
  auto* state = fields_.charmState != nullptr
                    ? fields_.charmState->gameObject().GetComponent<LocalisedText>()
                    : nullptr;
  if (state == nullptr) return;
  state->textId = active ? "On" : "Off";
  state->preText = active ? "\u2713 " : "";
  // Comes last, so that the caption is built from the new id and check mark together.
  state->UpdateUI();
}

void GameUI::UpdateUI() {
  UpdateChainUI(hunt_.chain());
  UpdatePPUI(hunt_.pp());
}

void GameUI::UpdatePPUI(int pp) {
  if (fields_.pp != nullptr) fields_.pp->SetText(std::to_string(pp));
}

// Both layouts' widgets are written whichever one is showing, so switching layout needs no redraw.
void GameUI::UpdateChainUI(int chain) {
  const std::string count = std::to_string(chain);
  if (fields_.chain1 != nullptr) fields_.chain1->SetText(count);
  if (fields_.chain2 != nullptr) fields_.chain2->SetText(count);
  UpdateProbabilityUI(chain);
  const bool showsHA = mode_ != nullptr && mode_->modifiesHA();
  // The counter shows the full count, while the HA and IV formulas get it through FormulaCounter.
  const std::string ha = showsHA ? std::to_string(mode_->HA(FormulaCounter(chain))) + "% HA" : "";
  ShowHint(fields_.ha1, showsHA, ha);
  ShowHint(fields_.ha2, showsHA, ha);
  const bool showsIVs = mode_ != nullptr && mode_->modifiesIVs();
  const std::string ivs =
      showsIVs ? std::to_string(mode_->IVs(FormulaCounter(chain))) + " IVs" : "";
  ShowHint(fields_.iv1, showsIVs, ivs);
  ShowHint(fields_.iv2, showsIVs, ivs);
}

void GameUI::UpdateProbabilityUI(int chain) {
  // The dash stands for the odds while no method is selected.
  std::string text = "-";
  if (mode_ != nullptr)
    text = OddsText(*mode_, hunt_.shinyCharm(), chain, hunt_.showPercentage(),
                    engine::Engine::Current().platform().device().culture.decimalSeparator);
  if (fields_.prob1 != nullptr) fields_.prob1->SetText(text);
  if (fields_.prob2 != nullptr) fields_.prob2->SetText(text);
}

}  // namespace glint
