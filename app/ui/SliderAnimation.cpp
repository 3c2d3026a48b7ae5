/*
 * Turns drag distance into a playhead position on a clip and lets the clip play on to one end at
 * release. OnDrag sums the steps in dist_Gained and sets the time from it; OnEndDrag compares that
 * time with a threshold and calls GoToEnd or GoToStart, which set the speed to 1 or -1. A list, if
 * there is one, hears of the start and end of each drag and gets the steps once the drag runs
 * across the axis.
 */
#include "ui/SliderAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace glint {

namespace {

using engine::ui::PointerEventData;
using engine::ui::Vec2;

engine::ui::PointerTarget* DragHandlerOn(const engine::GameObject& object) {
  for (const auto& component : object.components()) {
    auto* target = dynamic_cast<engine::ui::PointerTarget*>(component.get());
    if (target != nullptr && target->HandlesDrag()) return target;
  }
  return nullptr;
}

}  // namespace

SliderAnimation::SliderAnimation(std::optional<engine::anim::AnimationClip> clip,
                                 std::string scrollName, std::vector<std::string> buttonsException)
    : clip(std::move(clip)),
      scrollName(std::move(scrollName)),
      buttonsException(std::move(buttonsException)) {}

void SliderAnimation::Start() {
  if (anim == nullptr) anim = gameObject().GetComponent<engine::anim::Animation>();
  if (anim == nullptr) {
    engine::LogError("The slider " + gameObject().Path() + " has no animation player");
    return;
  }
  if (!clip) {
    engine::LogError("No clip is attached");
    return;
  }
  // A clip added here still needs the list found below, or no drag would ever reach it.
  if (!anim->HasClip(clip->name)) anim->AddClip(*clip, clip->name);
  if (scroll == nullptr && !scrollName.empty()) {
    const engine::GameObject* list = scene().root().FindDescendant(scrollName);
    scroll = list != nullptr ? DragHandlerOn(*list) : nullptr;
    if (scroll == nullptr)
      engine::LogWarning("The slider " + gameObject().Path() + " finds no scrolling list \"" +
                         scrollName + "\"");
  }
  engine::anim::AnimationState* state = State();
  // Completed runs are told by a playhead found beyond either end.
  state->wrapMode = engine::anim::WrapMode::ClampForever;
  // Playing at speed 0 holds the clip still, so the drags can place the playhead by hand.
  state->speed = 0.0f;
  anim->Play(state->name());
  dist_Gained = 0.0f;
}

void SliderAnimation::OnPointerClick(const PointerEventData&) {
  // The event system sends no click after a drag.
  onClick();
}

void SliderAnimation::OnBeginDrag(const PointerEventData& event) {
  onBeginDrag();
  // Whether the drag will go to the list is not known yet, so the list hears of each beginning
  // and, in OnEndDrag, of the matching end.
  if (scroll != nullptr) scroll->OnBeginDrag(event);
  startPos = currentPos = event.position;
  if (engine::anim::AnimationState* state = State()) {
    state->speed = 0.0f;
    anim->Play(state->name());
  }
  // The press position counts, since the pointer may have left the object by the time the drag
  // begins.
  if (!buttonsException.empty()) inButton = BeganOnException(event.pressPosition);
}

void SliderAnimation::OnDrag(const PointerEventData& event) {
  onDrag();
  engine::anim::AnimationState* state = State();
  if (state == nullptr) return;
  const Vec2 point = event.position;
  // Kept before currentPos moves on, because the test for a drag across the axis needs this step's
  // start.
  const Vec2 lastStep = currentPos;
  // Positive is towards open: a horizontal step from x 110 to 100 gives 10, or -10 with backwards
  // set.
  const float moved = (Along(lastStep) - Along(point)) * (backwards ? -1.0f : 1.0f);
  if (!inButton && !draggingScroll) {
    // The clamp keeps a pull beyond an end from piling up distance that must be undone first. With
    // a distance of 20, 5 gained pixels put the playhead at a quarter of the clip; distance
    // divides, so it must not be 0.
    dist_Gained = std::clamp(dist_Gained + moved, 0.0f, distance);
    state->time = dist_Gained / distance * state->length();
    currentPos = point;
  }
  if (scroll == nullptr || inButton) return;
  // One step must cross the axis by more than its tolerance while the travel along the axis is
  // still small. On a horizontal slider, going from (100, 50) to (104, 55) passes: 5 is over 3 and
  // 4 is under 14.
  const bool across =
      isHorizontal
          ? std::abs(lastStep.y - point.y) > offsetY && std::abs(startPos.x - point.x) < offsetX
          : std::abs(lastStep.x - point.x) > offsetX && std::abs(startPos.y - point.y) < offsetY;
  // Once handed over, the drag stays with the list until OnEndDrag clears the flag.
  if (!draggingScroll && !across) return;
  scroll->OnDrag(event);
  draggingScroll = true;
}

void SliderAnimation::OnEndDrag(const PointerEventData& event) {
  onEndDrag();
  if (scroll != nullptr) scroll->OnEndDrag(event);
  if (const engine::anim::AnimationState* state = State()) {
    const float towardsOpen =
        (Along(startPos) - Along(event.position)) * (backwards ? -1.0f : 1.0f);
    const float share = static_cast<float>(umbral) / 100.0f;
    // The share is measured from the end being left. At an umbral of 30, an opening drag must pass
    // 30 per cent of the clip, and a closing one must come down to 70 per cent.
    const float threshold = state->length() * (towardsOpen > 0.0f ? share : 1.0f - share);
    if (state->time > threshold)
      GoToEnd();
    else
      GoToStart();
  }
  ResetData();
}

void SliderAnimation::GoToEnd() {
  engine::anim::AnimationState* state = State();
  if (state == nullptr) return;
  // A finished closing run can leave the playhead before 0; it is put back so that opening begins
  // at once instead of first crossing the overrun.
  if (state->time < 0.0f) {
    state->time = 0.0f;
    onGoingEnd();
  }
  state->speed = 1.0f;
  anim->Play(state->name());
  // Set to the target at once, so InEnd and GoOtherWay go by where the slider is heading, not by
  // its present pose.
  dist_Gained = distance;
}

void SliderAnimation::ToEnd() {
  engine::anim::AnimationState* state = State();
  if (state == nullptr) return;
  state->time = state->length();
  state->speed = 0.0f;
  anim->Play(state->name());
}

void SliderAnimation::GoToStart() {
  engine::anim::AnimationState* state = State();
  if (state == nullptr) return;
  if (state->time > state->length()) {
    state->time = state->length();
    onGoingBegin();
  }
  state->speed = -1.0f;
  anim->Play(state->name());
  dist_Gained = 0.0f;
}

void SliderAnimation::GoOtherWay() {
  if (dist_Gained < 0.5f * distance)
    GoToEnd();
  else
    GoToStart();
}

bool SliderAnimation::InEnd() const { return dist_Gained >= 0.9f * distance; }

bool SliderAnimation::InStart() const {
  const engine::anim::AnimationState* state = State();
  return state != nullptr && state->time <= 0.0f;
}

bool SliderAnimation::Animating() const {
  const engine::anim::AnimationState* state = State();
  // The speed stays set after a run is complete, so the playhead's place between the ends tells
  // whether it still moves.
  return state != nullptr && state->speed != 0.0f && state->time > 0.0f &&
         state->time < state->length();
}

engine::anim::AnimationState* SliderAnimation::State() const {
  if (anim == nullptr || !clip) return nullptr;
  return anim->State(clip->name);
}

float SliderAnimation::Along(Vec2 point) const { return isHorizontal ? point.x : -point.y; }

bool SliderAnimation::BeganOnException(Vec2 point) const {
  const engine::GameObject* touched =
      engine::Engine::Current().ui().events().TopmostAt(scene(), point);
  if (touched == nullptr) return false;
  return std::find(buttonsException.begin(), buttonsException.end(), touched->name()) !=
         buttonsException.end();
}

void SliderAnimation::ResetData() {
  draggingScroll = false;
  inButton = false;
}

}  // namespace glint
