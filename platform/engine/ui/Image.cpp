/*
 * Stores how a picture looks and marks the scene dirty only when a setter really changes
 * something, so repeating a value costs no redraw.
 */
#include "engine/ui/Image.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetSprite(std::string sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  scene().MarkDirty();
}

void Image::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  scene().MarkDirty();
}

void Image::SetCornerRadius(float radius) {
  if (radius == cornerRadius_) return;
  cornerRadius_ = radius;
  scene().MarkDirty();
}

void Image::SetScale(ImageScale scale) {
  if (scale == scale_) return;
  scale_ = scale;
  scene().MarkDirty();
}

void Image::SetNativeSize() {
  const SpriteInfo* info = Engine::Current().ui().sprites().Find(sprite_);
  if (info == nullptr) {
    LogWarning("The picture \"" + sprite_ + "\" of " + gameObject().Path() + " is not known");
    return;
  }
  // An object without its own RectTransform is left as it is, with no warning. SetSize marks the
  // scene dirty, so nothing more is needed here.
  if (auto* placed = gameObject().GetComponent<RectTransform>())
    placed->SetSize({static_cast<float>(info->width), static_cast<float>(info->height)});
}

}  // namespace engine::ui
