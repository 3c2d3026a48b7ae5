#pragma once

#include "engine/ui/InputField.h"

namespace glint {

// A text field that selects its whole text when it gains the focus, so typing replaces it.
class InputFieldSelect : public engine::ui::InputField {
 public:
  using engine::ui::InputField::InputField;

  void BeginEdit() override {
    InputField::BeginEdit();
    SelectAll();
  }
};

}  // namespace glint
