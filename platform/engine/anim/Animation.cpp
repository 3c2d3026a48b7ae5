/*
 * Keeps one state per clip name and moves the enabled ones on each frame. Play only enables a
 * state; Update then advances its playhead and writes its pose for as long as it stays enabled.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine::anim {

// A replaced clip keeps its place in the order, but its old state is destroyed, so pointers to it
// from State() end here.
void Animation::AddClip(AnimationClip clip, std::string name) {
  auto state = std::make_unique<AnimationState>(name, std::move(clip));
  for (auto& existing : states_) {
    if (existing->name() != name) continue;
    existing = std::move(state);
    return;
  }
  states_.push_back(std::move(state));
}

bool Animation::Play(std::string_view name) {
  AnimationState* state = FindState(name);
  if (state == nullptr) {
    LogWarning("The animation on " + gameObject().Path() + " has no clip \"" + std::string(name) +
               "\"");
    return false;
  }
  // Left at its end, the clip would be stopped again by the next Advance.
  if (state->wrapMode == WrapMode::Once && state->AtEndOfTravel())
    state->time = state->speed < 0.0f ? state->length() : 0.0f;
  state->enabled = true;
  return true;
}

bool Animation::Play() {
  if (states_.empty()) {
    LogWarning("The animation on " + gameObject().Path() + " has no clip to play");
    return false;
  }
  return Play(states_.front()->name());
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(),
                     [](const auto& state) { return state->enabled; });
}

void Animation::Update() {
  const float seconds = Engine::Current().time().deltaTime;
  for (auto& state : states_) {
    if (!state->enabled) continue;
    state->Advance(seconds);
    // Advance may just have disabled the state; posing it anyway shows the end pose.
    state->ApplyPose(gameObject());
  }
}

AnimationState* Animation::FindState(std::string_view name) const {
  for (const auto& state : states_)
    if (state->name() == name) return state.get();
  return nullptr;
}

}  // namespace engine::anim
