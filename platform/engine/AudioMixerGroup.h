#pragma once

#include <string>
#include <utility>

#include "engine/Event.h"

namespace engine {

// One group of the mixer: every source routed to it plays at the group's level.
class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, std::string exposedParameter)
      : name_(std::move(name)), exposedParameter_(std::move(exposedParameter)) {}
  AudioMixerGroup(const AudioMixerGroup&) = delete;
  AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

  const std::string& name() const { return name_; }
  // The name under which the mixer lets callers set this group's level; empty when none.
  const std::string& exposedParameter() const { return exposedParameter_; }
  float decibels() const { return decibels_; }
  // The level as a factor of the sources' volumes; -80 dB and below is silence.
  float gain() const;

  // Raises onGainChanged when the level changes.
  void SetDecibels(float decibels);

  Event<> onGainChanged;

 private:
  std::string name_;
  std::string exposedParameter_;
  float decibels_ = 0.0f;
};

}  // namespace engine
