/*
 * Keeps a field's text as UTF-8 and edits it as code points. An edit decodes text_ into a vector,
 * changes that copy and hands it to Store with the new caret; Store encodes it, refreshes the
 * label and fires onValueChanged. The selection is the span between anchor_ and caret_, which are
 * equal when nothing is selected. BeginEdit remembers the text, and the edit finishes with
 * EndEdit, which confirms it, or CancelEdit, which puts the remembered text back.
 */
#include "engine/ui/InputField.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {

// Encodes the code points in [from, to); an end past the last one is cut to the length.
std::string Encode(const std::vector<char32_t>& codePoints, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to && i < codePoints.size(); ++i) AppendUtf8(text, codePoints[i]);
  return text;
}

}  // namespace

void InputField::Awake() {
  textComponent_ = gameObject().GetComponent<Text>();
  if (textComponent_ == nullptr)
    LogWarning("The input field " + gameObject().Path() + " has no label to show its text");
  // Text set before this point had no label to go to, so it is shown now.
  Show();
}

void InputField::SetText(std::string text) {
  // Cleaned as the store would clean it, so the text in memory is the one a restart reads.
  text_ = CleanUtf8(text);
  // The caret goes to the end and any selection is dropped, since old positions may not fit the
  // new text. onValueChanged does not fire.
  caret_ = anchor_ = CountCodePoints(text_);
  Show();
}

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
  // Goes through the event system rather than calling BeginEdit, so that the field which had the
  // focus is ended first and the platform's text entry is turned on.
  if (IsInteractable()) Engine::Current().ui().events().Focus(this);
}

void InputField::BeginEdit() {
  focused_ = true;
  textBeforeEdit_ = text_;
  caret_ = anchor_ = CountCodePoints(text_);
  scene().MarkDirty();
}

// Leaves caret_ and anchor_ as they are, so callers can still read selectionStart() afterwards as
// the place for the new caret.
bool InputField::EraseSelection(std::vector<char32_t>& codePoints) {
  const std::size_t start = selectionStart();
  const std::size_t end = std::min(selectionEnd(), codePoints.size());
  if (start >= end) return false;
  codePoints.erase(codePoints.begin() + static_cast<std::ptrdiff_t>(start),
                   codePoints.begin() + static_cast<std::ptrdiff_t>(end));
  return true;
}

void InputField::Store(const std::vector<char32_t>& codePoints, std::size_t caret) {
  text_ = Encode(codePoints, 0, codePoints.size());
  caret_ = anchor_ = caret;
  Show();
  // Fired last, when text, caret and label already agree, so a handler may read or set the field.
  onValueChanged(text_);
}

void InputField::Type(std::string_view typed) {
  std::vector<char32_t> kept = DecodeUtf8(text_);
  EraseSelection(kept);
  // With "abcd" and the span [1, 3) selected, the copy is now "ad" and the caret 1; typing "x"
  // gives "axd" with the caret at 2.
  std::size_t caret = std::min(selectionStart(), kept.size());
  bool changed = false;
  for (char32_t codePoint : DecodeUtf8(typed)) {
    // Checked against the copy as it grows, so the limit counts what this call has already
    // inserted. A refused code point is skipped and the rest still get their turn.
    if (!Accepts(codePoint, kept, caret)) continue;
    kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(caret++), codePoint);
    changed = true;
  }
  // Typing over a selection replaces it, unless nothing typed is accepted.
  if (changed) Store(kept, caret);
}

void InputField::Backspace() {
  std::vector<char32_t> codePoints = DecodeUtf8(text_);
  if (EraseSelection(codePoints)) return Store(codePoints, selectionStart());
  if (caret_ == 0) return;
  // Removes one code point, which can be less than a visible character: a separate combining
  // accent goes before its letter.
  codePoints.erase(codePoints.begin() + static_cast<std::ptrdiff_t>(caret_ - 1));
  Store(codePoints, caret_ - 1);
}

void InputField::DeleteForward() {
  std::vector<char32_t> codePoints = DecodeUtf8(text_);
  if (EraseSelection(codePoints)) return Store(codePoints, selectionStart());
  if (caret_ >= codePoints.size()) return;
  codePoints.erase(codePoints.begin() + static_cast<std::ptrdiff_t>(caret_));
  Store(codePoints, caret_);
}

void InputField::MoveCaret(CaretMove move, Selection selection) {
  const std::size_t length = CountCodePoints(text_);
  const bool hadSelection = anchor_ != caret_;
  std::size_t caret = caret_;
  switch (move) {
    case CaretMove::Left:
      // A plain arrow over a selection lands on its edge, as text editors do.
      if (selection == Selection::Drop && hadSelection)
        caret = selectionStart();
      else if (caret > 0)
        --caret;
      break;
    case CaretMove::Right:
      if (selection == Selection::Drop && hadSelection)
        caret = selectionEnd();
      else if (caret < length)
        ++caret;
      break;
    case CaretMove::Home:
      caret = 0;
      break;
    case CaretMove::End:
      caret = length;
      break;
  }
  caret_ = caret;
  // When extending, the anchor stays put: with anchor 2 and caret 5, Left leaves [2, 4) selected.
  if (selection == Selection::Drop) anchor_ = caret;
  scene().MarkDirty();
}

std::string InputField::SelectedText() const {
  return Encode(DecodeUtf8(text_), selectionStart(), selectionEnd());
}

std::string InputField::CutSelection() {
  // Read first, because Store collapses the selection. With nothing selected the result is empty
  // and no handler fires.
  std::string cut = SelectedText();
  std::vector<char32_t> codePoints = DecodeUtf8(text_);
  if (EraseSelection(codePoints)) Store(codePoints, selectionStart());
  return cut;
}

void InputField::EndEdit() {
  // A field that is not being edited has nothing to confirm, so a repeated call does not fire
  // onEndEdit again.
  if (!focused_) return;
  focused_ = false;
  anchor_ = caret_;
  scene().MarkDirty();
  onEndEdit(text_);
}

void InputField::CancelEdit() {
  if (!focused_) return;
  focused_ = false;
  // Restoring through SetText fires neither onValueChanged nor onEndEdit.
  SetText(textBeforeEdit_);
}

void InputField::OnTargetDisable() {
  // A hidden field keeps what was typed, but no handler runs while its screen goes away.
  focused_ = false;
  anchor_ = caret_;
}

void InputField::SelectAll() {
  if (text_.empty() || isAllSelected()) return;
  anchor_ = 0;
  caret_ = CountCodePoints(text_);
  scene().MarkDirty();
}

bool InputField::isAllSelected() const {
  return !text_.empty() && selectionStart() == 0 && selectionEnd() == CountCodePoints(text_);
}

bool InputField::Accepts(char32_t codePoint, const std::vector<char32_t>& text,
                         std::size_t at) const {
  // Refuses control characters, line breaks and tabs among them, which keeps the text on one line.
  if (codePoint < 0x20 || codePoint == 0x7F) return false;
  // The limit counts code points, not bytes; zero or less means no limit.
  if (characterLimit_ > 0 && text.size() >= static_cast<std::size_t>(characterLimit_)) return false;
  if (contentType_ != ContentType::IntegerNumber) return true;
  // Nothing goes before a leading sign.
  if (at == 0 && !text.empty() && text.front() == '-') return false;
  // Only ASCII digits pass, and a minus only at the very start: "12" with the caret at 0 takes one
  // and becomes "-12".
  return (codePoint >= '0' && codePoint <= '9') || (codePoint == '-' && at == 0);
}

void InputField::Show() {
  // Without a label the field still keeps and edits its text; it is just not shown.
  if (textComponent_ != nullptr) textComponent_->SetText(text_);
  scene().MarkDirty();
}

}  // namespace engine::ui
