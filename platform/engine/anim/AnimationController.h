#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/Animation.h"

namespace engine::anim {

// Drives the clips of the player on its object through named parameters, so screens say what
// happened ("Info" is on, "Delete" fired) rather than which clip to run.
class AnimationController : public Component {
 public:
  // A switch: true plays the clip forwards and false backwards, each from where it stands, so
  // a change halfway turns the movement around.
  void AddBool(std::string parameter, std::string clipName);
  // A one-off: every firing plays the clip from its start.
  void AddTrigger(std::string parameter, std::string clipName);

  // Setting the value a switch already has changes nothing.
  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;
  void SetTrigger(std::string_view parameter);

 private:
  struct Parameter {
    std::string name;
    std::string clipName;
    bool isTrigger = false;
    bool value = false;
  };

  Parameter* Find(std::string_view parameter, bool isTrigger);
  // The clip's state on the player of this object; null, with a log line, when missing.
  AnimationState* ClipState(const Parameter& parameter);

  std::vector<Parameter> parameters_;
};

}  // namespace engine::anim
