#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/InputEvents.h"
#include "engine/ui/PointerTarget.h"

namespace engine::ui {

class Text;

enum class ContentType { Standard, IntegerNumber };

// An editable text field. A tap focuses it and raises the platform's text entry; typed text
// goes in at the caret, over the selection if there is one; Enter, or a tap elsewhere, confirms
// the edit and fires onEndEdit; the back key cancels the edit and restores the text it had.
// The field shows its text through the Text label on the same object. Caret and selection
// count code points.
class InputField : public PointerTarget {
 public:
  explicit InputField(ContentType contentType = ContentType::Standard, int characterLimit = 0)
      : contentType_(contentType), characterLimit_(characterLimit) {}

  void Awake() override;

  const std::string& text() const { return text_; }
  // Shows a new text without confirming an edit.
  void SetText(std::string text);
  // Sets the text and confirms it, as a user who typed it and pressed Enter.
  void SubmitText(std::string text);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool IsInteractable() const override;
  bool isFocused() const { return focused_; }
  ContentType contentType() const { return contentType_; }

  void OnPointerClick(const PointerEventData& event) override;

  // Editing, driven by the event system while the field has the focus.
  virtual void BeginEdit();
  void Type(std::string_view typed);
  void Backspace();
  // Removes the selection, or the code point after the caret.
  void DeleteForward();
  void EndEdit();
  void CancelEdit();
  // Selects the whole text: the next typed text or backspace replaces it. Ends with the edit.
  void SelectAll();
  bool isAllSelected() const;
  // Moves the caret; with Selection::Extend the selection grows or shrinks with it, as shift
  // and an arrow do, else the selection is dropped.
  enum class Selection { Drop, Extend };
  void MoveCaret(CaretMove move, Selection selection = Selection::Drop);
  std::string SelectedText() const;
  // The selected text, taken out of the field.
  std::string CutSelection();

  std::size_t caret() const { return caret_; }
  // The selected code points [start, end); empty when start == end.
  std::size_t selectionStart() const { return std::min(anchor_, caret_); }
  std::size_t selectionEnd() const { return std::max(anchor_, caret_); }

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

 protected:
  void OnTargetDisable() override;

 private:
  bool Accepts(char32_t codePoint, const std::vector<char32_t>& text, std::size_t at) const;
  // Removes the selected code points from the copy; false when nothing was selected.
  bool EraseSelection(std::vector<char32_t>& codePoints);
  void Store(const std::vector<char32_t>& codePoints, std::size_t caret);
  void Show();

  std::string text_;
  std::string textBeforeEdit_;
  ContentType contentType_;
  int characterLimit_;
  Text* textComponent_ = nullptr;
  bool interactable_ = true;
  bool focused_ = false;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
};

}  // namespace engine::ui
