#pragma once

#include "engine/ObjectHandle.h"

namespace glint {

// A retained screen instance, shown and hidden rather than destroyed.
class PanelComponents {
 public:
  explicit PanelComponents(engine::GameObject& instance) : panelGO(instance) {}

  void SetInfosValue(bool value);
  bool isShown() const;
  // The instance is still in the scene; something else may have destroyed it.
  bool exists() const { return panelGO.get() != nullptr; }

  engine::ObjectHandle panelGO;
};

}  // namespace glint
