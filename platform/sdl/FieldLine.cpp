/*
 * Turns a field's arranged text into the scroll, caret and selection of its line. PlaceFieldLine
 * gets each x from OffsetOf, which walks the pieces and has WidthOf measure the text before the
 * code point. The scroll is settled first, since caret and selection both shift by it.
 */
#include "sdl/FieldLine.h"

#include <algorithm>
#include <string>

#include "engine/ui/Utf8.h"

namespace sdl {

namespace {

float WidthOf(TTF_Font* font, const std::string& text) {
  int width = 0;
  int height = 0;
  if (font != nullptr && !text.empty()) TTF_SizeUTF8(font, text.c_str(), &width, &height);
  return static_cast<float>(width);
}

// The x of the gap before code point `index` of the line; past the end, the line's end.
float OffsetOf(const TextBlock& block, std::size_t index) {
  std::size_t before = 0;
  for (const TextPiece& piece : block.pieces) {
    const std::vector<char32_t> codePoints = engine::ui::DecodeUtf8(piece.text);
    // An index on the border of two pieces gives the earlier one's right end; passed pieces keep
    // index - before from wrapping below zero.
    if (index <= before + codePoints.size()) {
      std::string prefix;
      for (std::size_t i = 0; i < index - before; ++i)
        engine::ui::AppendUtf8(prefix, codePoints[i]);
      return piece.x + WidthOf(piece.font, prefix) * piece.scale;
    }
    before += codePoints.size();
  }
  // The layout puts its end-of-text caret one pixel after the last character.
  return block.caret.x - 1.0f;
}

}  // namespace

FieldLine PlaceFieldLine(const TextBlock& block, const engine::ui::TextEdit& edit, float boxWidth) {
  FieldLine line;
  const float start = block.pieces.empty() ? block.caret.x - 1.0f : block.pieces.front().x;
  // The largest index lies past every piece, so this yields the line's end.
  const float end = OffsetOf(block, static_cast<std::size_t>(-1));
  const float caretX = OffsetOf(block, edit.caret);
  line.caret = {caretX, block.caret.y, block.caret.w, block.caret.h};
  if (end - start > boxWidth) {
    line.scroll = start;
    // With start 0, box 100 and a caret 1 wide at 130, the scroll is 31 and the caret lands at 99.
    if (edit.focused) line.scroll = std::max(line.scroll, caretX + block.caret.w - boxWidth);
  }
  line.caret.x -= line.scroll;
  if (edit.selectionEnd > edit.selectionStart) {
    const float from = OffsetOf(block, edit.selectionStart) - line.scroll;
    const float to = OffsetOf(block, edit.selectionEnd) - line.scroll;
    line.selection = {from, block.caret.y, to - from, block.caret.h};
  }
  return line;
}

}  // namespace sdl
