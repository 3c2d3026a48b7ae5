/*
 * Holds the mixer's groups and reaches them by group name or by exposed parameter. SetFloat and
 * GetFloat both go through FindExposing, where the first match wins, so a later group exposing the
 * same parameter can't be reached that way.
 */
#include "engine/AudioMixer.h"

#include "engine/Log.h"

namespace engine {

AudioMixerGroup& AudioMixer::AddGroup(std::string name, std::string exposedParameter) {
  groups_.push_back(
      std::make_unique<AudioMixerGroup>(std::move(name), std::move(exposedParameter)));
  return *groups_.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  for (const auto& group : groups_)
    if (group->name() == name) return group.get();
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  AudioMixerGroup* group = FindExposing(parameter);
  if (group == nullptr) {
    LogError("The mixer exposes no parameter \"" + std::string(parameter) + "\"");
    return false;
  }
  group->SetDecibels(decibels);
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  const AudioMixerGroup* group = FindExposing(parameter);
  if (group == nullptr) return std::nullopt;
  return group->decibels();
}

AudioMixerGroup* AudioMixer::FindExposing(std::string_view parameter) const {
  // Groups that expose nothing hold an empty name, so an empty query would otherwise match the
  // first of them.
  if (parameter.empty()) return nullptr;
  for (const auto& group : groups_)
    if (group->exposedParameter() == parameter) return group.get();
  return nullptr;
}

}  // namespace engine
