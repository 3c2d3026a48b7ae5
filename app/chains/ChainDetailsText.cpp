/*
 * Assembles the text for a saved hunt's details by passing one optional part after another to
 * AddLine, so a part that is missing leaves no blank line.
 */
#include "chains/ChainDetailsText.h"

#include "hunt/Custom.h"
#include "hunt/PhaseText.h"
#include "localisation/LanguageManager.h"

namespace glint {

namespace {
std::string UiText(const char* id) {
  // Without a language manager the identifier itself is shown, so the text still has its captions.
  LanguageManager* languages = LanguageManager::Instance();
  return languages != nullptr ? languages->GetText(id, LanguageManager::LanguageType::UI)
                              : std::string(id);
}

std::string Caption(const char* id) { return UiText(id) + ": "; }

void AddLine(std::string& text, const std::string& line) {
  if (!text.empty()) text += "\n";
  text += line;
}
}  // namespace

std::string ChainDetailsText(const HuntDetails& details, const Mode* mode, int chain) {
  std::string text;
  if (!details.targetName.empty()) AddLine(text, Caption("Target") + details.targetName);
  // The cast also gives null for a null mode, so a method that can't be resolved just shows no
  // odds.
  if (dynamic_cast<const Custom*>(mode) != nullptr)
    AddLine(text, Caption("Odds") + "1/" + std::to_string(details.customOdds));
  // The chain's own count is its last phase's; the total says what the whole hunt took.
  if (!details.phases.empty())
    AddLine(text, PhaseText(UiText("Phase Total"), details, chain) + "\n" + PhaseListText(details));
  if (!details.huntNotes.empty()) AddLine(text, Caption("Notes") + details.huntNotes);
  return text;
}

}  // namespace glint
