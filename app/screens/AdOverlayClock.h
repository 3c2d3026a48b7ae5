#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine::ui {
class ProgressBar;
}

namespace glint {

// Paces an ad overlay in app time: shows a control, built hidden, after a delay and, for a video,
// fills its progress bar and calls `onEnd` once the length has run.
class AdOverlayClock : public engine::Component {
 public:
  struct Fields {
    engine::GameObject* revealed = nullptr;
    float revealAfterSeconds = 0.0f;
    engine::ui::ProgressBar* progress = nullptr;
    // 0 for an overlay without an end of its own.
    float lengthSeconds = 0.0f;
    std::function<void()> onEnd;
  };

  explicit AdOverlayClock(Fields fields) : fields_(std::move(fields)) {}

  void Start() override;
  void Update() override;

 private:
  Fields fields_;
  float elapsed_ = 0.0f;
  bool ended_ = false;
};

}  // namespace glint
