#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/ui/PointerTarget.h"

namespace engine::ui {

class Text;

enum class ContentType { Standard, IntegerNumber };

// An editable text field. A tap focuses it and raises the platform's text entry; typed text
// goes into it; Enter, or a tap elsewhere, confirms the edit and fires onEndEdit; the back key
// cancels the edit and restores the text it had. The field shows its text through the Text
// label on the same object.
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
  void EndEdit();
  void CancelEdit();
  // Selects the whole text: the next typed text or backspace replaces it. Ends with the edit.
  void SelectAll();
  bool isAllSelected() const { return allSelected_; }

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

 protected:
  void OnTargetDisable() override;

 private:
  bool Accepts(char32_t codePoint) const;
  void Show();

  std::string text_;
  std::string textBeforeEdit_;
  ContentType contentType_;
  int characterLimit_;
  Text* textComponent_ = nullptr;
  bool interactable_ = true;
  bool focused_ = false;
  bool allSelected_ = false;
};

}  // namespace engine::ui
