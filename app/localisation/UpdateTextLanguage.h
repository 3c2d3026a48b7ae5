#pragma once

#include "localisation/LocalisedText.h"

namespace glint {

// A label localised from the language tables; see LocalisedText.
class UpdateTextLanguage : public LocalisedText {
 public:
  using LocalisedText::LocalisedText;
};

}  // namespace glint
