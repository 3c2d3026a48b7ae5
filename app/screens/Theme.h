#pragma once

#include "engine/ui/Color.h"
#include "engine/ui/TextStyle.h"

namespace glint::theme {

using engine::ui::Color;

// One accent colour on calm dark surfaces.
inline constexpr Color kBackground = Color::Hex(0x12151C);
inline constexpr Color kSurface = Color::Hex(0x1D222D);
inline constexpr Color kSurfaceRaised = Color::Hex(0x2A3140);
inline constexpr Color kAccent = Color::Hex(0xFFC247);
inline constexpr Color kOnAccent = Color::Hex(0x1A1405);
inline constexpr Color kText = Color::Hex(0xF3F5F9);
inline constexpr Color kTextMuted = Color::Hex(0x9AA4B5);
inline constexpr Color kVeil = Color::Hex(0x05070B, 0.72f);

inline constexpr float kMargin = 32.0f;
inline constexpr float kGap = 16.0f;
inline constexpr float kCardRadius = 28.0f;
inline constexpr float kButtonRadius = 24.0f;

// Text roles, from the counter's digits down to captions.
engine::ui::TextStyle Counter(float size);
engine::ui::TextStyle Headline(float size = 52.0f);
engine::ui::TextStyle Title(float size = 36.0f);
engine::ui::TextStyle Body(float size = 30.0f);
engine::ui::TextStyle Caption(float size = 24.0f);
engine::ui::TextStyle OnAccent(float size = 34.0f);
// The style for text a user typed: drawn as written, its angle brackets never read as tags.
engine::ui::TextStyle Typed(engine::ui::TextStyle style);

}  // namespace glint::theme
