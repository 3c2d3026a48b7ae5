/*
 * Writes the phase and total text into the Text on its own object whenever the chain, the phases
 * or the language change. It listens only while enabled, and each event leads to the same full
 * redraw from the hunt's current state.
 */
#include "screens/PhaseLabel.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "hunt/PhaseText.h"
#include "hunt/ShinyManager.h"
#include "localisation/LanguageManager.h"

namespace glint {

void PhaseLabel::OnEnable() {
  subscriptions_.push_back(hunt_.onChainChanged.Subscribe([this](int) { Show(); }));
  subscriptions_.push_back(hunt_.onPhasesChanged.Subscribe([this] { Show(); }));
  if (LanguageManager* languages = LanguageManager::Instance())
    subscriptions_.push_back(languages->onLanguageChanged.Subscribe([this] { Show(); }));
  // Catches up with changes missed while the label was disabled.
  Show();
}

void PhaseLabel::OnDisable() { subscriptions_.clear(); }

void PhaseLabel::Show() {
  auto* label = gameObject().GetComponent<engine::ui::Text>();
  LanguageManager* languages = LanguageManager::Instance();
  if (label == nullptr || languages == nullptr) return;
  const HuntDetails& details = hunt_.details();
  // An empty text blanks the label when a new hunt has no phases yet.
  label->SetText(
      details.phases.empty()
          ? ""
          : PhaseText(languages->GetText("Phase Total", LanguageManager::LanguageType::UI), details,
                      hunt_.chain()));
}

}  // namespace glint
