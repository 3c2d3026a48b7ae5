#include "headless/ScriptedKeyboard.h"

namespace headless {

void ScriptedKeyboard::Open(const std::string& initialText) {
  phase_ = Phase::Typing;
  status_ = engine::KeyboardStatus::Visible;
  text_ = initialText;
  pending_.reset();
  onEffect_("keyboard open " + initialText);
}

bool ScriptedKeyboard::Confirm(const std::string& text) {
  return Finish(engine::KeyboardStatus::Done, text, "keyboard done " + text);
}

bool ScriptedKeyboard::Cancel() {
  return Finish(engine::KeyboardStatus::Canceled, text_, "keyboard cancel");
}

bool ScriptedKeyboard::Finish(engine::KeyboardStatus status, const std::string& text,
                              const std::string& effect) {
  if (phase_ != Phase::Typing || pending_) return false;
  pending_ = {status, text};
  onEffect_(effect);
  return true;
}

void ScriptedKeyboard::BeginFrame() {
  if (phase_ == Phase::Finished) phase_ = Phase::Closed;
  if (!pending_) return;
  status_ = pending_->status;
  text_ = std::move(pending_->text);
  pending_.reset();
  phase_ = Phase::Finished;
}

}  // namespace headless
