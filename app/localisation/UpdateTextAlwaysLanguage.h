#pragma once

#include "localisation/LocalisedText.h"

namespace glint {

// A label localised from the language tables, alike in every way to UpdateTextLanguage; screens
// may use either.
class UpdateTextAlwaysLanguage : public LocalisedText {
 public:
  using LocalisedText::LocalisedText;
};

}  // namespace glint
