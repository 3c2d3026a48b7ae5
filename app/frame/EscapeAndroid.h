#pragma once

#include "engine/Component.h"

namespace glint {

// Maps the device's back key onto the screens: a card shown over a screen closes first; then
// from the chain list back to the main menu, from the main menu to the exit panel, and
// otherwise closes the current panel.
class EscapeAndroid : public engine::Component {
 public:
  void Update() override;
};

}  // namespace glint
