/*
 * Writes a hunt's phases as text, either as one sentence with the running totals or as a list of
 * the ended phases. With ended phases of 120 and 30 and a count of 50, the sentence gets phase 3
 * and total 200.
 */
#include "hunt/PhaseText.h"

#include "localisation/Placeholders.h"

namespace glint {

std::string PhaseText(std::string_view languageText, const HuntDetails& details, int chain) {
  return FillPlaceholders(languageText,
                          {{"*phase*", std::to_string(details.phaseNumber())},
                           {"*total*", std::to_string(details.TotalEncounters(chain))}});
}

std::string PhaseListText(const HuntDetails& details) {
  std::string text;
  for (std::size_t index = 0; index < details.phases.size(); ++index) {
    const PhaseData& phase = details.phases[index];
    if (!text.empty()) text += "\n";
    text += std::to_string(index + 1) + ": " + std::to_string(phase.ch);
    if (!phase.n.empty()) text += " (" + phase.n + ")";
    if (!phase.d.empty()) text += " " + phase.d;
  }
  return text;
}

}  // namespace glint
