/*
 * Turns named parameters into clip playback on the same object's Animation. A setter finds its
 * parameter, has ClipState look up the clip's state, sets playhead and speed there, and calls Play
 * to enable it.
 */
#include "engine/anim/AnimationController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine::anim {

void AnimationController::AddBool(std::string parameter, std::string clipName) {
  parameters_.push_back({std::move(parameter), std::move(clipName), false});
}

void AnimationController::AddTrigger(std::string parameter, std::string clipName) {
  parameters_.push_back({std::move(parameter), std::move(clipName), true});
}

void AnimationController::SetBool(std::string_view name, bool value) {
  Parameter* parameter = Find(name, false);
  if (parameter == nullptr || parameter->value == value) return;
  // Stored before the clip is looked up, so GetBool reports the new value even when the clip is
  // missing.
  parameter->value = value;
  AnimationState* state = ClipState(*parameter);
  if (state == nullptr) return;
  // A clip that runs on past its ends turns around at once.
  state->time = std::clamp(state->time, 0.0f, state->length());
  // If the playhead of a 1 second clip ran on to 3, the clamp gives 1, so playing backwards shows
  // movement in the next frame, not 2 seconds later. Speed is set before Play, which reads its
  // sign to tell which end the clip is heading for.
  state->speed = value ? 1.0f : -1.0f;
  gameObject().GetComponent<Animation>()->Play(state->name());
}

bool AnimationController::GetBool(std::string_view name) const {
  for (const Parameter& parameter : parameters_)
    if (parameter.name == name && !parameter.isTrigger) return parameter.value;
  return false;
}

void AnimationController::SetTrigger(std::string_view name) {
  Parameter* parameter = Find(name, true);
  if (parameter == nullptr) return;
  AnimationState* state = ClipState(*parameter);
  if (state == nullptr) return;
  state->time = 0.0f;
  state->speed = 1.0f;
  gameObject().GetComponent<Animation>()->Play(state->name());
}

// Name and kind must both match, so a switch and a trigger may share a name; of duplicates the
// first added wins.
AnimationController::Parameter* AnimationController::Find(std::string_view name, bool isTrigger) {
  for (Parameter& parameter : parameters_)
    if (parameter.name == name && parameter.isTrigger == isTrigger) return &parameter;
  LogWarning("The animation controller on " + gameObject().Path() + " has no " +
             (isTrigger ? "trigger" : "switch") + " \"" + std::string(name) + "\"");
  return nullptr;
}

AnimationState* AnimationController::ClipState(const Parameter& parameter) {
  auto* player = gameObject().GetComponent<Animation>();
  AnimationState* state = player != nullptr ? player->State(parameter.clipName) : nullptr;
  if (state == nullptr)
    LogError("The animation controller on " + gameObject().Path() + " finds no clip \"" +
             parameter.clipName + "\" for \"" + parameter.name + "\"");
  return state;
}

}  // namespace engine::anim
