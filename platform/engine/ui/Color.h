/*
 * A plain value type: WithAlpha gives back a changed copy, and equality compares the channels
 * exactly, without a tolerance.
 */
#pragma once

#include <cstdint>

namespace engine::ui {

// A colour with opacity, each channel 0 to 1.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  // From 0xRRGGBB and an opacity.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    // Each byte is masked out and divided by 255, so 0xFF8000 gives r 1, g about 0.502 and b 0.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            alpha};
  }

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

}  // namespace engine::ui
