#pragma once

#include <random>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/anim/Animation.h"
#include "ui/RandomSeeds.h"

namespace glint {

// Plays a shine over a button now and then, every 15 to 30 seconds, and at every click of the
// button on the same object. A shine that still runs is never restarted.
class lightScript : public engine::Component {
 public:
  // The shine's player; the one on the same object when null.
  explicit lightScript(engine::anim::Animation* animLight = nullptr) : animLight(animLight) {}

  void OnEnable() override;
  void Start() override;

  void Shine();

 private:
  engine::Routine ShineNowAndThen();

  engine::anim::Animation* animLight;
  engine::Subscription click_;
  std::mt19937 random_{NextRandomSeed()};
};

}  // namespace glint
