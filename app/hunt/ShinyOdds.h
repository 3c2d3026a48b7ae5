#pragma once

// Chances shared by several hunting methods, in percent unless the name says otherwise.
namespace glint::odds {

inline constexpr float kOneIn8192 = 0.01220703125f;
inline constexpr float kOneIn4096 = 0.0244140625f;
inline constexpr float kOneIn2731 = 0.036616623f;
inline constexpr float kOneIn1365 = 0.07326008f;
inline constexpr float kOneIn1024 = 0.09765625f;
inline constexpr float kOneIn683 = 0.14641288f;
inline constexpr float kOneIn527 = 0.18975332f;
inline constexpr float kOneIn512 = 0.1953125f;
inline constexpr float kOneIn273 = 0.36630037f;
// The two values below sit one unit in the last place above the nearest single-precision value
// of 100/1638 and 100/819; players compare against these exact figures.
inline constexpr float kOneIn1638 = 0.061050065f;
inline constexpr float kOneIn819 = 0.12210013f;
inline constexpr float kCertain = 1.0f;

// The fraction (not percent) of plain encounters that are not shiny: 4095/4096, exact.
inline constexpr float kNotShinyFraction = 0.99975586f;

// The shiny charm grants three tries where there is otherwise one.
constexpr int CharmFactor(bool shinyCharm) { return shinyCharm ? 3 : 1; }

}  // namespace glint::odds
