#pragma once

#include <functional>
#include <string>

#include "engine/Log.h"

namespace glint {

// A control's handler that calls an operation of a manager, looked up when the control is
// used; a missing manager is logged instead of crashing the screen.
template <typename ManagerT>
std::function<void()> Call(void (ManagerT::*operation)()) {
  return [operation] {
    if (ManagerT* manager = ManagerT::Instance())
      (manager->*operation)();
    else
      engine::LogError("A control's manager is not loaded");
  };
}

// The same for a confirmed edit of a text field.
template <typename ManagerT, typename TextT>
std::function<void(const std::string&)> CallWithText(void (ManagerT::*operation)(TextT)) {
  return [operation](const std::string& text) {
    if (ManagerT* manager = ManagerT::Instance())
      (manager->*operation)(text);
    else
      engine::LogError("A control's manager is not loaded");
  };
}

}  // namespace glint
