/*
 * Turns a script's calls into keyboard state changes and announces each as a text effect; Confirm
 * and Cancel share Finish, which stays silent when Answer refuses.
 */
#include "headless/ScriptedKeyboard.h"

namespace headless {

void ScriptedKeyboard::Open(const std::string& initialText) {
  StartTyping(initialText);
  onEffect_("keyboard open " + initialText);
}

bool ScriptedKeyboard::Confirm(const std::string& text) {
  return Finish(engine::KeyboardStatus::Done, text, "keyboard done " + text);
}

bool ScriptedKeyboard::Cancel() {
  // Cancelling answers with the text the keyboard state holds already.
  return Finish(engine::KeyboardStatus::Canceled, text(), "keyboard cancel");
}

bool ScriptedKeyboard::Finish(engine::KeyboardStatus status, const std::string& text,
                              const std::string& effect) {
  if (!Answer(status, text)) return false;
  onEffect_(effect);
  return true;
}

}  // namespace headless
