#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/TextStyle.h"
#include "sdl/FontSet.h"

namespace sdl {

// One stretch of text drawn with one font and colour, at a position in window pixels.
struct TextPiece {
  std::string text;
  TTF_Font* font = nullptr;
  engine::ui::Color color;
  float x = 0.0f;
  float y = 0.0f;
  // The font's glyph scale (FontSet::GlyphScale): a colour bitmap font is drawn scaled, in its
  // own colours.
  float scale = 1.0f;
};

struct TextBlock {
  std::vector<TextPiece> pieces;
  // Where a caret after the last character goes.
  SDL_FRect caret{};
  // What the lines cover, which may reach out of the box when the text can't fit it.
  SDL_FRect bounds{};
  // The lines fit the box, at a size no smaller than the style's minimum or a readable one; for
  // a style that asks for an ellipsis, also once shortened.
  bool fits = false;
  // The text was cut short and ends in an ellipsis, to stay inside its box.
  bool shortened = false;
};

// No text is drawn smaller than this many window pixels, whatever its style or the window's
// scale: a label that would need less wraps, or reaches out of its box, instead.
inline constexpr float kMinReadablePixels = 12.0f;

// Breaks a label's text into lines that fit its rectangle, shrinking the font down to the
// style's minimum (never below the readable one) when the text would not fit, and aligns the
// lines.
class TextLayout {
 public:
  explicit TextLayout(FontSet& fonts) : fonts_(fonts) {}

  // `box` is the label's rectangle in window pixels; `scale` is window pixels per canvas pixel.
  TextBlock Arrange(const std::string& text, const engine::ui::TextStyle& style,
                    const SDL_FRect& box, float scale);

 private:
  struct Token;
  struct Line;

  std::vector<Token> Tokenize(const std::string& text, const engine::ui::TextStyle& style,
                              float fontSize, float scale);
  std::vector<Line> Wrap(const std::vector<Token>& tokens, const engine::ui::TextStyle& style,
                         float maxWidth, int baseLineSkip) const;

  FontSet& fonts_;
};

}  // namespace sdl
