#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioMixerGroup.h"

namespace engine {

// The groups that sources are routed to, and the decibel parameters that set their levels.
// Groups keep their addresses for the mixer's whole life, so sources may hold them.
class AudioMixer {
 public:
  AudioMixerGroup& AddGroup(std::string name, std::string exposedParameter = {});
  // The first group of that name, or null.
  AudioMixerGroup* FindGroup(std::string_view name) const;
  const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }

  // Sets the level of the group that exposes the parameter; false, with a log line, when no
  // group exposes it.
  bool SetFloat(std::string_view parameter, float decibels);
  std::optional<float> GetFloat(std::string_view parameter) const;

 private:
  AudioMixerGroup* FindExposing(std::string_view parameter) const;

  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

}  // namespace engine
