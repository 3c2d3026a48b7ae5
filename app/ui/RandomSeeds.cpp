/*
 * Draws a seed from the current engine's RandomSeeds asset, or from std::random_device without an
 * engine or asset.
 */
#include "ui/RandomSeeds.h"

#include "engine/Engine.h"

namespace glint {

std::uint32_t NextRandomSeed() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  RandomSeeds* seeds = engine != nullptr ? engine->assets().FindFirst<RandomSeeds>() : nullptr;
  return seeds != nullptr ? seeds->Next() : std::random_device{}();
}

}  // namespace glint
