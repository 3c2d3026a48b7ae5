#include "engine/AudioMixerGroup.h"

#include <cmath>

namespace engine {

namespace {
// The bottom of a mixer fader: at or below it a group is silent.
constexpr float kSilenceDecibels = -80.0f;
}  // namespace

float AudioMixerGroup::gain() const {
  if (decibels_ <= kSilenceDecibels) return 0.0f;
  return std::pow(10.0f, decibels_ / 20.0f);
}

void AudioMixerGroup::SetDecibels(float decibels) {
  if (decibels == decibels_) return;
  decibels_ = decibels;
  onGainChanged();
}

}  // namespace engine
