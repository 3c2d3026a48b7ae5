#include "sdl/RoundedRect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sdl {

namespace {

constexpr int kSegmentsPerCorner = 10;
constexpr float kFeather = 1.0f;

// The outline of the rounded rectangle grown by `grow` pixels, clockwise from the top left.
std::vector<SDL_FPoint> Outline(const SDL_FRect& rect, float radius, float grow) {
  const float r = std::max(0.0f, radius + grow);
  const float left = rect.x + radius;
  const float right = rect.x + rect.w - radius;
  const float top = rect.y + radius;
  const float bottom = rect.y + rect.h - radius;
  const SDL_FPoint centres[4] = {{right, top}, {right, bottom}, {left, bottom}, {left, top}};
  std::vector<SDL_FPoint> points;
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -std::numbers::pi_v<float> / 2.0f +
                        static_cast<float>(corner) * std::numbers::pi_v<float> / 2.0f;
    for (int step = 0; step <= kSegmentsPerCorner; ++step) {
      const float angle = start + static_cast<float>(step) * (std::numbers::pi_v<float> / 2.0f) /
                                      kSegmentsPerCorner;
      points.push_back(
          {centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)});
    }
  }
  return points;
}

}  // namespace

void BuildRoundedRect(const SDL_FRect& rect, float radius, SDL_Color color,
                      std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2.0f);
  const std::vector<SDL_FPoint> inner = Outline(rect, radius, -kFeather / 2.0f);
  const std::vector<SDL_FPoint> outer = Outline(rect, radius, kFeather / 2.0f);
  SDL_Color clear = color;
  clear.a = 0;
  const int base = static_cast<int>(vertices.size());
  const int count = static_cast<int>(inner.size());
  vertices.push_back({{rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f}, color, {0, 0}});
  for (const SDL_FPoint& point : inner) vertices.push_back({point, color, {0, 0}});
  for (const SDL_FPoint& point : outer) vertices.push_back({point, clear, {0, 0}});
  for (int i = 0; i < count; ++i) {
    const int next = (i + 1) % count;
    const int innerA = base + 1 + i;
    const int innerB = base + 1 + next;
    const int outerA = base + 1 + count + i;
    const int outerB = base + 1 + count + next;
    indices.insert(indices.end(), {base, innerA, innerB});
    indices.insert(indices.end(), {innerA, outerA, outerB, innerA, outerB, innerB});
  }
}

}  // namespace sdl
