/*
 * Plays an animation on two triggers, a random timer started at each showing and a click on the
 * button, both by way of Shine, which ignores a request while the animation plays. Start finds the
 * player and subscribes to the button; without a button the timer still works.
 */
#include "ui/lightScript.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"

namespace glint {

namespace {
constexpr float kShortestPause = 15.0f;
constexpr float kLongestPause = 30.0f;
}  // namespace

void lightScript::OnEnable() {
  // Routines end when the object is hidden, so each showing schedules the shine anew.
  StartRoutine(ShineNowAndThen());
}

void lightScript::Start() {
  if (animLight == nullptr) animLight = gameObject().GetComponent<engine::anim::Animation>();
  if (animLight == nullptr)
    engine::LogError("The shine of " + gameObject().Path() + " has no animation to play");
  auto* button = gameObject().GetComponent<engine::ui::Button>();
  if (button == nullptr) {
    engine::LogWarning("The shine of " + gameObject().Path() + " has no button to follow");
    return;
  }
  click_ = button->onClick.Subscribe([this] { Shine(); });
}

void lightScript::Shine() {
  if (animLight != nullptr && !animLight->isPlaying()) animLight->Play();
}

engine::Routine lightScript::ShineNowAndThen() {
  std::uniform_real_distribution<float> pause(kShortestPause, kLongestPause);
  while (true) {
    // The wait comes first, so showing the object does not set off a shine at once.
    co_await engine::WaitSeconds(pause(random_));
    Shine();
  }
}

}  // namespace glint
