#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Button.h"

namespace glint {

// The hook that buttons and animations play a sound through, by its catalogue name.
class AudioDummy : public engine::Component {
 public:
  void PlaySound(const std::string& soundName);
  // Plays the sound at every click of the button, for as long as this component lives. A button
  // has one sound: a later call replaces the earlier one.
  void PlayOnClick(engine::ui::Button& button, std::string soundName);

 private:
  engine::Subscription click_;
};

}  // namespace glint
