/*
 * Turns a label's text into positioned pieces ready to draw. Arrange has Tokenize cut the text
 * into measured words, spaces and newlines, and Wrap gather them into lines, repeating both at
 * smaller sizes until the lines fit or the smallest size is reached. Text that still doesn't fit
 * is cut back to an ellipsis, unless its style scrolls. The final lines are then aligned in the
 * box and neighbouring tokens joined into pieces. Lines only point at tokens, so each new token
 * list must be followed by a new Wrap before the lines are read.
 */
#include "sdl/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace sdl {

using engine::ui::HorizontalAlign;
using engine::ui::TextStyle;
using engine::ui::VerticalAlign;

namespace {

// Only ' ' and '\n' are told apart; every other character, a tab included, counts as part of a
// Word.
enum class TokenKind { Word, Space, Newline };

// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(char32_t codePoint) { return codePoint >= 0x2E80 && codePoint < 0xFF00; }

}  // namespace

// The smallest unit Wrap can move to another line. Width and lineSkip are in window pixels with
// the font's glyph scale already applied.
struct TextLayout::Token {
  TokenKind kind = TokenKind::Word;
  std::string text;
  TTF_Font* font = nullptr;
  engine::ui::Color color;
  int width = 0;
  int lineSkip = 0;
  float scale = 1.0f;
};

// Points into the token vector given to Wrap, which must stay alive and unchanged while the line
// is in use.
struct TextLayout::Line {
  std::vector<const Token*> tokens;
  int width = 0;
  int height = 0;
};

std::vector<TextLayout::Token> TextLayout::Tokenize(const std::string& text, const TextStyle& style,
                                                    float fontSize, float scale) {
  std::vector<engine::ui::TextRun> runs;
  if (style.markup == engine::ui::TextMarkup::Rich)
    runs = engine::ui::ParseRichText(text);
  else
    runs.push_back({text});

  std::vector<Token> tokens;
  for (const auto& run : runs) {
    const FontFace face = run.bold || style.weight == engine::ui::FontWeight::Bold
                              ? FontFace::Bold
                              : FontFace::Regular;
    // A size tag is relative to the label's own size, so shrinking keeps the proportions.
    const float runSize = run.fontSize ? *run.fontSize * fontSize / style.fontSize : fontSize;
    // A tag of 48 in a label of 24 that has shrunk to 12 gives a run size of 24, which is 36
    // pixels at scale 1.5. The floor of 1 keeps a tiny size from asking for a font of zero pixels.
    const int pixels = std::max(1, static_cast<int>(std::lround(runSize * scale)));
    // A tag's colour replaces the label's, but its opacity is multiplied by the label's: 0.5 in a
    // label at 0.5 gives 0.25, so a fading label fades its tagged runs too.
    const engine::ui::Color color =
        run.color.value_or(style.color)
            .WithAlpha(run.color ? run.color->a * style.color.a : style.color.a);
    for (char32_t codePoint : engine::ui::DecodeUtf8(run.text)) {
      const TokenKind kind = codePoint == '\n'  ? TokenKind::Newline
                             : codePoint == ' ' ? TokenKind::Space
                                                : TokenKind::Word;
      TTF_Font* font = fonts_.FontFor(codePoint, face, run.italic, pixels);
      // A character extends the last token only if both are Word with the same font and colour,
      // and neither it nor the character before it may break anywhere. Each space therefore stands
      // alone, and a change of font or colour within a word starts a new token, where Wrap may
      // break.
      const bool joins = !tokens.empty() && kind == TokenKind::Word &&
                         tokens.back().kind == TokenKind::Word && tokens.back().font == font &&
                         tokens.back().color == color && !BreaksAnywhere(codePoint) &&
                         !tokens.back().text.empty() &&
                         !BreaksAnywhere(engine::ui::DecodeUtf8(tokens.back().text).back());
      if (!joins) tokens.push_back({kind, {}, font, color, 0, 0});
      // A newline token keeps an empty text, so the measuring below gives it no width.
      if (kind != TokenKind::Newline) engine::ui::AppendUtf8(tokens.back().text, codePoint);
    }
  }
  // Measured once the tokens are complete, so each is sized as a whole string and not as a sum of
  // characters. A token without a font keeps zero width and height.
  for (Token& token : tokens) {
    if (token.font == nullptr) continue;
    token.scale = fonts_.GlyphScale(token.font);
    token.lineSkip = static_cast<int>(
        std::lround(static_cast<float>(TTF_FontLineSkip(token.font)) * token.scale));
    int height = 0;
    if (!token.text.empty()) TTF_SizeUTF8(token.font, token.text.c_str(), &token.width, &height);
    token.width = static_cast<int>(std::lround(static_cast<float>(token.width) * token.scale));
  }
  return tokens;
}

// Fills lines greedily from left to right. There is at least one line, even for empty text, so the
// caret has a place and a height.
std::vector<TextLayout::Line> TextLayout::Wrap(const std::vector<Token>& tokens,
                                               const TextStyle& style, float maxWidth,
                                               int baseLineSkip) const {
  std::vector<Line> lines(1);
  auto finishLine = [&] {
    Line& line = lines.back();
    // Spaces before a break would push centred or right-aligned text off its place, so they leave
    // the line along with their width.
    while (!line.tokens.empty() && line.tokens.back()->kind == TokenKind::Space) {
      line.width -= line.tokens.back()->width;
      line.tokens.pop_back();
    }
    if (line.height == 0) line.height = baseLineSkip;
    // Adding a line may move the others in memory, so a pointer to a line has to be fetched again
    // after finishLine.
    lines.emplace_back();
  };
  const bool wraps = style.wrap == engine::ui::TextWrap::Wrap;
  for (const Token& token : tokens) {
    if (token.kind == TokenKind::Newline) {
      finishLine();
      continue;
    }
    Line* line = &lines.back();
    // With a limit of 60, a word of 30, a space of 8 and another word of 30 make 68, so the second
    // word moves down. A word too wide for any line stays whole on its own line, and Arrange sees
    // the excess in its width.
    if (wraps && token.kind == TokenKind::Word && !line->tokens.empty() &&
        static_cast<float>(line->width + token.width) > maxWidth) {
      finishLine();
      line = &lines.back();
    }
    // Spaces are kept at the start of the first line only; later lines drop them, also after a
    // newline in the text.
    if (token.kind == TokenKind::Space && line->tokens.empty() && lines.size() > 1) continue;
    line->tokens.push_back(&token);
    line->width += token.width;
    line->height = std::max(line->height, token.lineSkip);
  }
  // The last line doesn't go through finishLine, so its trailing spaces stay and the caret lands
  // after them.
  if (lines.back().height == 0) lines.back().height = baseLineSkip;
  return lines;
}

TextBlock TextLayout::Arrange(const std::string& text, const TextStyle& style, const SDL_FRect& box,
                              float scale) {
  TextBlock block;
  TTF_Font* primary = fonts_.Primary(
      FontFace::Regular, false, std::max(1, static_cast<int>(std::lround(style.fontSize * scale))));
  // Without a font the block stays empty, with `fits` false.
  if (primary == nullptr) return block;

  // Turned into canvas units, so `scale` must be above zero. At scale 0.5 the limit is 24, and a
  // label of size 20 is raised to it.
  const float readable = kMinReadablePixels / scale;
  float fontSize = std::max(style.fontSize, readable);
  // A style without a minimum gets its own starting size here, so the loop below runs once. Size
  // 30 with minimum 18 at scale 0.5 stops at the readable 24.
  const float smallest = std::max(
      readable, style.minFontSize > 0.0f ? std::min(style.minFontSize, fontSize) : fontSize);
  std::vector<Token> tokens;
  std::vector<Line> lines;
  int totalHeight = 0;
  while (true) {
    const int pixels = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    const int baseLineSkip = TTF_FontLineSkip(fonts_.Primary(FontFace::Regular, false, pixels));
    tokens = Tokenize(text, style, fontSize, scale);
    lines = Wrap(tokens, style, box.w, baseLineSkip);
    totalHeight = 0;
    int widest = 0;
    for (const Line& line : lines) {
      totalHeight += line.height;
      widest = std::max(widest, line.width);
    }
    // Widths are whole pixels while the box may not be, so half a pixel is allowed: a width of 100
    // fits a box of 99.6.
    block.fits = static_cast<float>(widest) <= box.w + 0.5f &&
                 static_cast<float>(totalHeight) <= box.h + 0.5f;
    if (block.fits || fontSize <= smallest) break;
    // Shrinks by one canvas unit at a time, with the last step cut short so that the smallest size
    // itself is tried.
    fontSize = std::max(smallest, fontSize - 1.0f);
  }
  if (!block.fits && style.overflow != engine::ui::TextOverflow::Scroll) {
    // Whatever its style, a text that cannot fit ends in an ellipsis inside its box rather than
    // running over its neighbours (on a tiny window, where the readable size is large); only a
    // style that asks for the ellipsis counts that as fitting. Tags are dropped from the
    // shortened text.
    std::string plain;
    if (style.markup == engine::ui::TextMarkup::Rich)
      for (const engine::ui::TextRun& run : engine::ui::ParseRichText(text)) plain += run.text;
    else
      plain = text;
    TextStyle plainStyle = style;
    plainStyle.markup = engine::ui::TextMarkup::Plain;
    const std::vector<char32_t> codePoints = engine::ui::DecodeUtf8(plain);
    const int pixels = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    const int baseLineSkip = TTF_FontLineSkip(fonts_.Primary(FontFace::Regular, false, pixels));
    // Drops one character at a time from the end, so the first result that fits keeps the most
    // text: "Hello" tries "Hell" and then "Hel", each with the ellipsis. The last try is the
    // ellipsis alone.
    for (std::size_t keep = codePoints.size(); keep-- > 0;) {
      std::string shortened;
      for (std::size_t i = 0; i < keep; ++i) engine::ui::AppendUtf8(shortened, codePoints[i]);
      // Trimmed so that the ellipsis follows a word directly, not a space or an empty line.
      while (!shortened.empty() && (shortened.back() == ' ' || shortened.back() == '\n'))
        shortened.pop_back();
      shortened += "\u2026";
      tokens = Tokenize(shortened, plainStyle, fontSize, scale);
      lines = Wrap(tokens, plainStyle, box.w, baseLineSkip);
      totalHeight = 0;
      int widest = 0;
      for (const Line& line : lines) {
        totalHeight += line.height;
        widest = std::max(widest, line.width);
      }
      // One line a little taller than its box is left as it is: only width and extra lines
      // are taken away.
      const bool inside = static_cast<float>(widest) <= box.w + 0.5f &&
                          (lines.size() == 1 || static_cast<float>(totalHeight) <= box.h + 0.5f);
      if (inside) {
        block.shortened = true;
        block.fits = style.overflow == engine::ui::TextOverflow::Ellipsis &&
                     static_cast<float>(totalHeight) <= box.h + 0.5f;
        break;
      }
    }
  }

  // Text taller than its box gives a negative offset: 60 pixels of lines centred in 50 start 5
  // above the box.
  float y = box.y;
  if (style.vertical == VerticalAlign::Middle)
    y += (box.h - static_cast<float>(totalHeight)) / 2.0f;
  else if (style.vertical == VerticalAlign::Bottom)
    y += box.h - static_cast<float>(totalHeight);
  for (const Line& line : lines) {
    float x = box.x;
    if (style.horizontal == HorizontalAlign::Center)
      x += (box.w - static_cast<float>(line.width)) / 2.0f;
    else if (style.horizontal == HorizontalAlign::Right)
      x += box.w - static_cast<float>(line.width);
    const float lineStart = x;
    for (const Token* token : line.tokens) {
      // Tokens of one line with the same font and colour become one piece, which starts at the
      // first token's x. Comparing y keeps lines apart. Smaller text is set to the bottom of its
      // line: a skip of 24 in a line of 40 sits 16 lower.
      const bool merges =
          !block.pieces.empty() && block.pieces.back().font == token->font &&
          block.pieces.back().color == token->color &&
          block.pieces.back().y == y + static_cast<float>(line.height - token->lineSkip);
      if (merges)
        block.pieces.back().text += token->text;
      else
        block.pieces.push_back({token->text, token->font, token->color, x,
                                y + static_cast<float>(line.height - token->lineSkip),
                                token->scale});
      x += static_cast<float>(token->width);
    }
    // Each line overwrites the caret, so the last one decides. Its width is 6 at scale 2 but
    // doesn't drop below 2 pixels.
    block.caret = {x + 1.0f, y, std::max(2.0f, scale * 3.0f), static_cast<float>(line.height)};
    // Takes in the caret as well, so a repaint based on the bounds covers it. The union ignores
    // the empty rectangle that `bounds` starts as.
    const SDL_FRect covered{lineStart, y, block.caret.x + block.caret.w - lineStart,
                            static_cast<float>(line.height)};
    SDL_UnionFRect(&block.bounds, &covered, &block.bounds);
    y += static_cast<float>(line.height);
  }
  return block;
}

}  // namespace sdl
