#include "sdl/OpaqueFill.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "sdl/RoundedRect.h"

namespace sdl {

namespace {

bool Inside(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

std::optional<OpaqueFill> OpaqueFill::Of(const engine::ui::DrawCommand& command, float scale) {
  if (command.kind != engine::ui::DrawCommand::Kind::Fill || command.color.a < 1.0f)
    return std::nullopt;
  const SDL_FRect rect{command.rect.x * scale, command.rect.y * scale, command.rect.width * scale,
                       command.rect.height * scale};
  SDL_Rect box{0, 0, 0, 0};
  int radius = 0;
  if (command.cornerRadius <= 0.0f) {
    // SDL cuts a fractional rectangle to whole pixels by its own rule: only the pixels inside
    // it by that rule and by plain rounding inwards count.
    const int left = std::max(static_cast<int>(rect.x), static_cast<int>(std::ceil(rect.x)));
    const int top = std::max(static_cast<int>(rect.y), static_cast<int>(std::ceil(rect.y)));
    const int right = std::min(static_cast<int>(rect.x) + static_cast<int>(rect.w),
                               static_cast<int>(std::floor(rect.x + rect.w)));
    const int bottom = std::min(static_cast<int>(rect.y) + static_cast<int>(rect.h),
                                static_cast<int>(std::floor(rect.y + rect.h)));
    box = {left, top, right - left, bottom - top};
  } else {
    const RoundedRectParts parts = SplitRoundedRect(rect, command.cornerRadius * scale);
    if (parts.bands.empty()) return std::nullopt;
    radius = parts.radius;
    box = {parts.corners[0].x, parts.corners[0].y, parts.corners[3].x + radius - parts.corners[0].x,
           parts.corners[3].y + radius - parts.corners[0].y};
  }
  if (box.w <= 0 || box.h <= 0) return std::nullopt;
  SDL_Rect clip{INT_MIN / 2, INT_MIN / 2, INT_MAX, INT_MAX};
  if (command.clip) {
    const SDL_FRect own{command.clip->x * scale, command.clip->y * scale,
                        command.clip->width * scale, command.clip->height * scale};
    // Only whole pixels inside the clip, however it is rounded.
    const int left = static_cast<int>(std::ceil(own.x));
    const int top = static_cast<int>(std::ceil(own.y));
    clip = {left, top, static_cast<int>(std::floor(own.x + own.w)) - left,
            static_cast<int>(std::floor(own.y + own.h)) - top};
  }
  return OpaqueFill(box, radius, clip);
}

bool OpaqueFill::Covers(const SDL_Rect& rect) const {
  if (rect.w <= 0 || rect.h <= 0 || !Inside(box_, rect) || !Inside(clip_, rect)) return false;
  if (radius_ == 0) return true;
  // A pixel a corner leaves uncovered leaves the pixels beyond it, towards the box's corner,
  // uncovered too: the rectangle's own corners tell.
  const int right = rect.x + rect.w - 1;
  const int bottom = rect.y + rect.h - 1;
  return CoversPixel(rect.x, rect.y) && CoversPixel(right, rect.y) && CoversPixel(rect.x, bottom) &&
         CoversPixel(right, bottom);
}

bool OpaqueFill::CoversPixel(int x, int y) const {
  const int left = box_.x + radius_;
  const int right = box_.x + box_.w - radius_;
  const int top = box_.y + radius_;
  const int bottom = box_.y + box_.h - radius_;
  const bool inCornerColumn = x < left || x >= right;
  const bool inCornerRow = y < top || y >= bottom;
  if (!inCornerColumn || !inCornerRow) return true;
  // The corner discs are whole within half a pixel of their radius (see RasteriseDisc).
  const float centreX = static_cast<float>(x < left ? left : right);
  const float centreY = static_cast<float>(y < top ? top : bottom);
  const float distance =
      std::hypot(static_cast<float>(x) + 0.5f - centreX, static_cast<float>(y) + 0.5f - centreY);
  return distance <= static_cast<float>(radius_) - 0.5f;
}

}  // namespace sdl
