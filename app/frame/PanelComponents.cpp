/*
 * Shows or hides a screen instance through its handle; once the instance is gone, it counts as not
 * shown and SetInfosValue does nothing.
 */
#include "frame/PanelComponents.h"

namespace glint {

void PanelComponents::SetInfosValue(bool value) {
  if (engine::GameObject* panel = panelGO.get()) panel->SetActive(value);
}

bool PanelComponents::isShown() const {
  const engine::GameObject* panel = panelGO.get();
  return panel != nullptr && panel->activeSelf();
}

}  // namespace glint
