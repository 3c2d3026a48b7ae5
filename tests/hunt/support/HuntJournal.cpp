/*
 * Subscribes to the manager's events and turns each one into a short text in a single list, so a
 * test can compare order and values at once.
 */
#include "HuntJournal.h"

namespace glint::test {

HuntJournal::HuntJournal(ShinyManager& hunt) {
  // Each subscription holds its own copy of this lambda, but the copies all point to this journal,
  // so it must stay where it was built while they are active.
  auto note = [this](std::string entry) { entries.push_back(std::move(entry)); };
  subscriptions_.push_back(hunt.onGameChanged.Subscribe(
      [note](const Game* game) { note("game " + (game ? game->name : "none")); }));
  subscriptions_.push_back(hunt.onModeChanged.Subscribe(
      [note](const Mode* mode) { note("mode " + (mode ? mode->name() : "none")); }));
  subscriptions_.push_back(
      hunt.onChainChanged.Subscribe([note](int chain) { note("chain " + std::to_string(chain)); }));
  subscriptions_.push_back(
      hunt.onPPChanged.Subscribe([note](int pp) { note("pp " + std::to_string(pp)); }));
  subscriptions_.push_back(
      hunt.onResetDone.Subscribe([note](int chain) { note("reset " + std::to_string(chain)); }));
  subscriptions_.push_back(hunt.onShinyCharmChanged.Subscribe(
      [note](bool on) { note(std::string("charm ") + (on ? "on" : "off")); }));
  subscriptions_.push_back(hunt.onProbabilityChanged.Subscribe(
      [note](int chain) { note("probability " + std::to_string(chain)); }));
}

}  // namespace glint::test
