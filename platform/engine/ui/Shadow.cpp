/*
 * Builds the draw command for an object's drop shadow from its Shadow and, if there is one, its
 * Image. ShadowCommand gives nothing when there is no visible shadow to draw, and a changed effect
 * distance marks the scene dirty.
 */
#include "engine/ui/Shadow.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"

namespace engine::ui {

void Shadow::SetEffectDistance(Vec2 effectDistance) {
  if (effectDistance == effectDistance_) return;
  effectDistance_ = effectDistance;
  scene().MarkDirty();
}

std::optional<DrawCommand> ShadowCommand(const GameObject& object, const Rect& rect, float alpha,
                                         const std::optional<Rect>& clip) {
  const auto* shadow = object.GetComponent<Shadow>();
  if (shadow == nullptr || !shadow->isEnabled()) return std::nullopt;
  const auto* image = object.GetComponent<Image>();
  // Through a see-through image its own shadow would show as a second outline.
  if (image != nullptr && image->color().a < 1.0f) return std::nullopt;
  // The shadow fades along with the alpha passed in: 0.4 at an alpha of 0.5 gives 0.2.
  const Color color = shadow->color().WithAlpha(shadow->color().a * alpha);
  if (color.a <= 0.0f) return std::nullopt;
  DrawCommand command;
  command.rect = {rect.x + shadow->effectDistance().x, rect.y + shadow->effectDistance().y,
                  rect.width, rect.height};
  command.color = color;
  // Without an image the command keeps its default corner radius.
  if (image != nullptr) command.cornerRadius = image->cornerRadius();
  command.clip = clip;
  return command;
}

}  // namespace engine::ui
