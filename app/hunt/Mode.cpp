/*
 * Copies a method's label and flags from its authored settings, answers zero for the operations a
 * subclass does not override, and caps the counter handed to formulas, so 12,000 is asked as
 * 9,999.
 */
#include "hunt/Mode.h"

#include <algorithm>
#include <utility>

namespace glint {

Mode::Mode(ModeSettings settings)
    : name_(std::move(settings.name)),
      _modifiesPerecentage(settings.modifiesPerecentage),
      _modifiesChain(settings.modifiesChain),
      _modifiesIvs(settings.modifiesIVs),
      _modifiesHA(settings.modifiesHA) {}

float Mode::Probability(bool /*shinyCharm*/, int /*chain*/) const { return 0.0f; }

int Mode::Chain(int /*chain*/) const { return 0; }

int Mode::IVs(int /*chain*/) const { return 0; }

int Mode::HA(int /*chain*/) const { return 0; }

int FormulaCounter(int chain) { return std::min(chain, kFormulaCounterMax); }

}  // namespace glint
