#include "frame/PanelComponents.h"

#include "engine/GameObject.h"

namespace glint {

void PanelComponents::SetInfosValue(bool value) { panelGO->SetActive(value); }

bool PanelComponents::isShown() const { return panelGO->activeSelf(); }

}  // namespace glint
