#include "engine/KeyboardState.h"

#include <utility>

namespace engine {

void KeyboardState::StartTyping(const std::string& initialText) {
  phase_ = Phase::Typing;
  status_ = KeyboardStatus::Visible;
  text_ = initialText;
  pending_.reset();
}

bool KeyboardState::Answer(KeyboardStatus status, const std::string& text) {
  if (phase_ != Phase::Typing || pending_) return false;
  pending_ = {status, text};
  return true;
}

void KeyboardState::BeginFrame() {
  if (phase_ == Phase::Finished) phase_ = Phase::Closed;
  if (!pending_) return;
  status_ = pending_->status;
  text_ = std::move(pending_->text);
  pending_.reset();
  phase_ = Phase::Finished;
}

}  // namespace engine
