#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// A new placed object under the parent: the first step of every widget in a screen template.
inline GameObject& AddUiObject(GameObject& parent, std::string name, const Layout& layout) {
  GameObject& object = parent.CreateChild(std::move(name));
  object.AddComponent<RectTransform>(layout);
  return object;
}

}  // namespace engine::ui
