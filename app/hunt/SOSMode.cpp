#include "hunt/SOSMode.h"

#include "hunt/ShinyOdds.h"

namespace glint {

namespace {
// The counter runs in cycles of 256 calls, each cycle starting one step further in (the
// effective counter is chain mod 256 plus chain div 256).
constexpr int kCycleLength = 256;
constexpr int kCycleEnd = 255;
constexpr int kFirstBoostedProbability = 70;
constexpr int kFirstIV = 4;
constexpr int kFirstHiddenAbility = 10;
constexpr float kBoostedWithCharm = 0.146484375f;
constexpr float kPlainWithCharm = 0.0732421875f;

// Where the effective counter's cycle starts for this counter.
int CycleOffset(int chain) { return kCycleEnd * (chain / kCycleLength); }

bool InRange(int chain, int offset, int firstStep) {
  return chain >= offset + firstStep && chain <= offset + kCycleEnd;
}
}  // namespace

float SOSMode::Probability(bool shinyCharm, int chain) const {
  if (!InRange(chain, CycleOffset(chain), kFirstBoostedProbability))
    return shinyCharm ? kPlainWithCharm : odds::kOneIn4096;
  return shinyCharm ? kBoostedWithCharm : odds::kOneIn1024;
}

int SOSMode::IVs(int chain) const {
  const int offset = CycleOffset(chain);
  if (!InRange(chain, offset, kFirstIV)) return 0;
  if (chain < offset + 10) return 1;
  if (chain < offset + 20) return 2;
  if (chain < offset + 30) return 3;
  return 4;
}

int SOSMode::HA(int chain) const {
  const int offset = CycleOffset(chain);
  if (!InRange(chain, offset, kFirstHiddenAbility)) return 0;
  if (chain < offset + 20) return 5;
  if (chain < offset + 30) return 10;
  return 15;
}

}  // namespace glint
