#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine::ui {

enum class ImageScale { Stretch, PreserveAspect };
// Whether touches on the image stop here (and go to the nearest control above it).
enum class RaycastTarget { Yes, No };

// A picture from the sprite catalogue, multiplied by a tint. Without a sprite it is a plain
// rectangle of the tint's colour, with rounded corners when a radius is set.
class Image : public Component {
 public:
  explicit Image(std::string sprite = {}, Color color = Color::White())
      : sprite_(std::move(sprite)), color_(color) {}

  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string sprite);
  Color color() const { return color_; }
  void SetColor(Color color);
  float cornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius);
  ImageScale scale() const { return scale_; }
  void SetScale(ImageScale scale);
  RaycastTarget raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(RaycastTarget target) { raycastTarget_ = target; }

  // Sizes the rectangle to the sprite's own width and height; logs and keeps the size when
  // the catalogue has no such sprite.
  void SetNativeSize();

 private:
  std::string sprite_;
  Color color_;
  float cornerRadius_ = 0.0f;
  ImageScale scale_ = ImageScale::Stretch;
  RaycastTarget raycastTarget_ = RaycastTarget::Yes;
};

}  // namespace engine::ui
