/*
 * Keeps the running hunt's panel in step with its managers. Start subscribes to their events and
 * then draws everything once; from there each event redraws only the part it affects. Values flow
 * from manager to widget here, with AddPhase as the one method that changes the hunt. Text fields
 * are written through ShowIn, which leaves a focused field alone.
 */
#include "screens/HuntPanelUI.h"

#include "chains/ChainTexts.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "hunt/CounterLimit.h"
#include "hunt/PhaseText.h"
#include "hunt/ShinyManager.h"
#include "localisation/LanguageManager.h"
#include "timer/TimeManager.h"

namespace glint {

namespace {
std::string UiText(const char* id) {
  LanguageManager* languages = LanguageManager::Instance();
  return languages != nullptr ? languages->GetText(id, LanguageManager::LanguageType::UI) : id;
}
}  // namespace

void HuntPanelUI::Start() {
  subscriptions_.push_back(hunt_.onDetailsChanged.Subscribe([this] { ShowDetails(); }));
  subscriptions_.push_back(hunt_.onChainChanged.Subscribe([this](int) { ShowPhases(); }));
  subscriptions_.push_back(timer_.onPausedChanged.Subscribe([this](bool) { ShowSwitches(); }));
  subscriptions_.push_back(timer_.WatchTimePassed([this](int seconds) { ShowTime(seconds); }));
  subscriptions_.push_back(
      limit_.onCountPastLimitChanged.Subscribe([this](bool) { ShowSwitches(); }));
  // Only the phase line and the two switches carry translated text set here; the other fields hold
  // names and numbers that stay the same in each language.
  if (LanguageManager* languages = LanguageManager::Instance())
    subscriptions_.push_back(languages->onLanguageChanged.Subscribe([this] {
      ShowPhases();
      ShowSwitches();
    }));
  // A confirmed edit that changed nothing, such as odds of 0, shows what is kept.
  for (engine::ui::InputField* field :
       {fields_.editTime, fields_.customOdds, fields_.customCharmRolls})
    if (field != nullptr)
      subscriptions_.push_back(field->onEndEdit.Subscribe([this](const std::string&) {
        ShowDetails();
        ShowTime(timer_.timePassed());
      }));
  // The events report changes only, so the values already held have to be drawn once by hand.
  ShowDetails();
  ShowTime(timer_.timePassed());
  ShowSwitches();
}

// The handlers capture `this`, so they have to be dropped before the component goes.
void HuntPanelUI::OnDestroy() { subscriptions_.clear(); }

void HuntPanelUI::ShowIn(engine::ui::InputField* field, const std::string& text) {
  if (field != nullptr && !field->isFocused()) field->SetText(text);
}

void HuntPanelUI::ShowDetails() {
  const HuntDetails& details = hunt_.details();
  ShowIn(fields_.targetName, details.targetName);
  ShowIn(fields_.huntNotes, details.huntNotes);
  ShowIn(fields_.customOdds, std::to_string(details.customOdds));
  ShowIn(fields_.customCharmRolls, std::to_string(details.customCharmRolls));
  // The phase line is made from the same details as the fields, so it is redrawn with them as well
  // as on a new chain count.
  ShowPhases();
}

void HuntPanelUI::ShowPhases() {
  if (fields_.phaseText != nullptr)
    fields_.phaseText->SetText(PhaseText(UiText("Phase Total"), hunt_.details(), hunt_.chain()));
}

void HuntPanelUI::ShowTime(int seconds) { ShowIn(fields_.editTime, DurationText(seconds)); }

void HuntPanelUI::ShowSwitches() {
  if (fields_.pauseText != nullptr)
    fields_.pauseText->SetText(UiText(timer_.isPaused() ? "Resume Timer" : "Pause Timer"));
  if (fields_.countPastLimitText != nullptr)
    fields_.countPastLimitText->SetText(UiText(limit_.countPastLimit() ? "On" : "Off"));
}

void HuntPanelUI::AddPhase() {
  const std::string name = fields_.phaseName != nullptr ? fields_.phaseName->text() : "";
  // Copied before the call so the two numbers can be compared. If it goes from 2 to 3 the phase
  // was added and the name is cleared; if it stays at 2 the typed name remains for another try.
  const int phases = hunt_.details().phaseNumber();
  hunt_.AddPhase(name, SaveDateText());
  if (fields_.phaseName != nullptr && hunt_.details().phaseNumber() != phases)
    fields_.phaseName->SetText("");
}

}  // namespace glint
