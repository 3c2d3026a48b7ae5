#include "screens/AdOverlayClock.h"

#include "engine/Engine.h"
#include "engine/ui/ProgressBar.h"

namespace glint {

namespace {
engine::Routine RevealAfter(engine::GameObject& object, float seconds) {
  co_await engine::WaitSeconds(seconds);
  object.SetActive(true);
}
}  // namespace

void AdOverlayClock::Start() {
  if (fields_.revealed != nullptr)
    StartRoutine(RevealAfter(*fields_.revealed, fields_.revealAfterSeconds));
}

void AdOverlayClock::Update() {
  if (fields_.lengthSeconds <= 0.0f || ended_) return;
  elapsed_ += engine::Engine::Current().time().deltaTime;
  if (fields_.progress != nullptr) fields_.progress->SetValue(elapsed_ / fields_.lengthSeconds);
  // Same tolerance as timed waits, so a 5 s video ends in the frame a 5 s wait would.
  if (elapsed_ + 1e-4f < fields_.lengthSeconds) return;
  ended_ = true;
  if (fields_.onEnd) fields_.onEnd();
}

}  // namespace glint
