/*
 * Keeps the odds plain whatever the charm or counter, and folds the counter: 30 stays, 31 becomes
 * 0.
 */
#include "hunt/SwapMode.h"

#include "hunt/ShinyOdds.h"

namespace glint {

namespace {
constexpr int kLongestSwapChain = 30;
}  // namespace

float SwapMode::Probability(bool /*shinyCharm*/, int /*chain*/) const { return odds::kOneIn4096; }

int SwapMode::Chain(int chain) const { return chain <= kLongestSwapChain ? chain : 0; }

}  // namespace glint
