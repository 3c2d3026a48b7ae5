#pragma once

namespace engine {
class GameObject;
}

namespace glint {

// A retained screen instance, shown and hidden rather than destroyed.
class PanelComponents {
 public:
  explicit PanelComponents(engine::GameObject& instance) : panelGO(&instance) {}

  void SetInfosValue(bool value);
  bool isShown() const;

  engine::GameObject* panelGO;
};

}  // namespace glint
