#include "engine/KeyboardState.h"

#include <utility>

#include "engine/ui/Utf8.h"

namespace engine {

void KeyboardState::StartTyping(const std::string& initialText) {
  phase_ = Phase::Typing;
  status_ = KeyboardStatus::Visible;
  text_ = ui::CleanUtf8(initialText);
  pending_.reset();
}

bool KeyboardState::Answer(KeyboardStatus status, const std::string& text) {
  if (phase_ != Phase::Typing || pending_) return false;
  // An answer that is not valid UTF-8 is cleaned as the store would clean it, so a renamed
  // chain reads back after a restart as it was shown.
  pending_ = {status, ui::CleanUtf8(text)};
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
