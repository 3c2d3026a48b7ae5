#pragma once

#include <cstdint>
#include <random>

#include "engine/AssetRegistry.h"

namespace glint {

// The app's random seed, handed out as a sequence: each component that draws random numbers
// takes the next seed, so under one app seed every run draws the same. The app owns one.
class RandomSeeds : public engine::Asset {
 public:
  explicit RandomSeeds(std::uint32_t seed) : sequence_(seed) {}

  std::uint32_t Next() { return sequence_(); }

 private:
  std::mt19937 sequence_;
};

// The next seed of the live app; outside an app, one from the device's randomness.
std::uint32_t NextRandomSeed();

}  // namespace glint
