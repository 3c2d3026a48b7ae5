#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace sdl {

enum class FontFace { Regular, Bold };

// The font files the app draws with, opened at each pixel size on first use: a regular and a
// bold face, then fallback faces for the characters they lack (such as CJK).
class FontSet {
 public:
  // Reads a list of lines "regular PATH", "bold PATH" or "fallback PATH"; for each role the
  // first file that exists is used. Logs what is missing.
  explicit FontSet(const std::filesystem::path& fontList);
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;
  ~FontSet();

  bool usable() const { return !regular_.empty(); }
  // The font that draws this code point at this size: the face itself when it has the glyph,
  // else the first fallback that has it, else the face. Null when no font can be opened.
  TTF_Font* FontFor(char32_t codePoint, FontFace face, bool italic, int pixelSize);
  TTF_Font* Primary(FontFace face, bool italic, int pixelSize);
  // What the font's glyphs are scaled by when drawn: 1 for an outline font, which opens at the
  // size asked; less for a colour bitmap font such as the emoji's, which has one size only and
  // is drawn scaled to the line of the size asked.
  float GlyphScale(TTF_Font* font) const;
  // The file of the face; empty when the list names none that exists.
  const std::filesystem::path& FileOf(FontFace face) const {
    return face == FontFace::Bold ? bold_ : regular_;
  }

 private:
  TTF_Font* Open(const std::filesystem::path& file, bool italic, int pixelSize);

  std::filesystem::path regular_;
  std::filesystem::path bold_;
  std::vector<std::filesystem::path> fallbacks_;
  std::map<std::tuple<std::string, bool, int>, TTF_Font*> open_;
  std::map<TTF_Font*, float> glyphScales_;
};

}  // namespace sdl
