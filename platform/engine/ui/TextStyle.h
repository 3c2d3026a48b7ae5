#pragma once

#include "engine/ui/Color.h"

namespace engine::ui {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class FontWeight { Regular, Bold };
// Rich text reads tags such as <b>, <color=#RRGGBB> and <size=N>; plain text shows them.
enum class TextMarkup { Plain, Rich };
// What a line that is too long does: wrap onto the next line, or stay on one line.
enum class TextWrap { Wrap, SingleLine };
// What a text that is still too long at its smallest size does. Every kind but Scroll ends in
// an ellipsis inside its box rather than running over its neighbours: Overflow counts that as
// not fitting (a caption that should have had the room), Ellipsis as fitting (a typed name of
// any length); Scroll keeps the whole line, which an editable field scrolls through.
enum class TextOverflow { Overflow, Ellipsis, Scroll };

// How a label draws its text. A minimum font size above 0 lets the text shrink down to it
// rather than overflow its rectangle.
struct TextStyle {
  float fontSize = 32.0f;
  float minFontSize = 0.0f;
  Color color = Color::White();
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  FontWeight weight = FontWeight::Regular;
  TextMarkup markup = TextMarkup::Plain;
  TextWrap wrap = TextWrap::Wrap;
  TextOverflow overflow = TextOverflow::Overflow;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine::ui
