/*
 * Keeps a field's text and edit state, and copies the text to the label after each change. An edit
 * runs from BeginEdit, which saves the text, to EndEdit, which reports it, or CancelEdit, which
 * puts the saved text back without firing an event.
 */
#include "engine/ui/InputField.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

void InputField::Awake() {
  textComponent_ = gameObject().GetComponent<Text>();
  if (textComponent_ == nullptr)
    LogWarning("The input field " + gameObject().Path() + " has no label to show its text");
  Show();
}

void InputField::SetText(std::string text) {
  // Cleaned as the store would clean it, so the text in memory is the one a restart reads.
  text_ = CleanUtf8(text);
  allSelected_ = false;
  Show();
}

// Handlers receive the cleaned text_, not the argument, and onValueChanged does not fire.
void InputField::SubmitText(std::string text) {
  SetText(std::move(text));
  onEndEdit(text_);
}

void InputField::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  scene().MarkDirty();
}

bool InputField::IsInteractable() const { return interactable_ && PointerTarget::IsInteractable(); }

void InputField::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) Engine::Current().ui().events().Focus(this);
}

void InputField::BeginEdit() {
  focused_ = true;
  textBeforeEdit_ = text_;
  scene().MarkDirty();
}

void InputField::Type(std::string_view typed) {
  // Typing over a selection replaces it, unless nothing typed is accepted.
  const bool replacing = allSelected_;
  // The selection is emptied first, so the character limit and the leading minus are judged
  // against an empty text.
  std::string replaced = replacing ? std::exchange(text_, {}) : std::string();
  bool changed = false;
  for (char32_t codePoint : DecodeUtf8(typed)) {
    if (!Accepts(codePoint)) continue;
    AppendUtf8(text_, codePoint);
    changed = true;
  }
  if (!changed) {
    if (replacing) text_ = std::move(replaced);
    return;
  }
  allSelected_ = false;
  Show();
  onValueChanged(text_);
}

void InputField::Backspace() {
  if (text_.empty()) return;
  // A selection goes as a whole; otherwise one code point is removed, which may be several bytes.
  if (std::exchange(allSelected_, false))
    text_.clear();
  else
    RemoveLastCodePoint(text_);
  Show();
  onValueChanged(text_);
}

void InputField::EndEdit() {
  if (!focused_) return;
  // The state is cleared before the event, so a handler sees the field unfocused and a nested call
  // returns at once.
  focused_ = false;
  allSelected_ = false;
  scene().MarkDirty();
  onEndEdit(text_);
}

void InputField::CancelEdit() {
  if (!focused_) return;
  focused_ = false;
  SetText(textBeforeEdit_);
}

void InputField::OnTargetDisable() {
  // A hidden field keeps what was typed, but no handler runs while its screen goes away.
  focused_ = false;
  allSelected_ = false;
}

void InputField::SelectAll() {
  if (text_.empty() || allSelected_) return;
  allSelected_ = true;
  scene().MarkDirty();
}

// Called for each code point as the text grows: with a limit of 5, typing "defg" after "abc" stops
// at "abcde". A limit of 0 means none. In a number, a minus is taken only as the first character.
bool InputField::Accepts(char32_t codePoint) const {
  if (codePoint < 0x20 || codePoint == 0x7F) return false;
  if (characterLimit_ > 0 && CountCodePoints(text_) >= static_cast<std::size_t>(characterLimit_))
    return false;
  if (contentType_ == ContentType::IntegerNumber)
    return (codePoint >= '0' && codePoint <= '9') || (codePoint == '-' && text_.empty());
  return true;
}

void InputField::Show() {
  if (textComponent_ != nullptr) textComponent_->SetText(text_);
  scene().MarkDirty();
}

}  // namespace engine::ui
