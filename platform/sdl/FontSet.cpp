/*
 * Picks the font for a code point from the files a font list names. The constructor keeps only
 * paths; FontFor asks Primary for the face and then tries the fallbacks, and both go through Open,
 * which opens a file once per style and size and keeps the result. Open also records the scale
 * that GlyphScale returns.
 */
#include "sdl/FontSet.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace sdl {

namespace {
// The line height of the outline faces per pixel of size, which a scaled bitmap font matches.
constexpr float kLineHeightPerPixel = 1.17f;
}  // namespace

FontSet::FontSet(const std::filesystem::path& fontList) {
  std::ifstream in(fontList);
  if (!in) engine::LogError("The font list " + fontList.string() + " can't be read");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string role;
    std::string path;
    if (!(fields >> role >> path) || role.starts_with("#")) continue;
    if (!std::filesystem::exists(path)) continue;
    if (role == "regular" && regular_.empty()) regular_ = path;
    if (role == "bold" && bold_.empty()) bold_ = path;
    // Every existing fallback is kept, and list order is the order FontFor tries them in.
    if (role == "fallback") fallbacks_.emplace_back(path);
  }
  if (regular_.empty()) engine::LogError("No font of the list " + fontList.string() + " exists");
  if (bold_.empty()) bold_ = regular_;
}

FontSet::~FontSet() {
  for (auto& [key, font] : open_)
    if (font != nullptr) TTF_CloseFont(font);
}

TTF_Font* FontSet::Open(const std::filesystem::path& file, bool italic, int pixelSize) {
  // Italic is part of the key because the style is set on the opened font itself, so upright text
  // needs its own.
  const auto key = std::make_tuple(file.string(), italic, pixelSize);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (font == nullptr)
    engine::LogError("The font " + file.string() + " can't be opened: " + TTF_GetError());
  else if (italic)
    TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
  // A bitmap font opens at its own size whatever was asked: its lines come out far taller or
  // far shorter than an outline font's.
  if (font != nullptr) {
    const float line = kLineHeightPerPixel * static_cast<float>(pixelSize);
    const auto height = static_cast<float>(TTF_FontHeight(font));
    // At size 20 the line is 23.4: a font 128 high is off by more than 11.7 and gets scale 0.18,
    // while one 25 high stays at 1.
    if (std::abs(height - line) > line / 2) glyphScales_[font] = line / height;
  }
  // A failed open is stored as null too, so it is neither retried nor logged again.
  open_[key] = font;
  return font;
}

float FontSet::GlyphScale(TTF_Font* font) const {
  const auto it = glyphScales_.find(font);
  return it != glyphScales_.end() ? it->second : 1.0f;
}

TTF_Font* FontSet::Primary(FontFace face, bool italic, int pixelSize) {
  if (!usable()) return nullptr;
  return Open(face == FontFace::Bold ? bold_ : regular_, italic, pixelSize);
}

TTF_Font* FontSet::FontFor(char32_t codePoint, FontFace face, bool italic, int pixelSize) {
  TTF_Font* primary = Primary(face, italic, pixelSize);
  // Code points below 0x80 stay with the face even when it lacks them, so no fallback is opened
  // for control characters.
  if (primary == nullptr || TTF_GlyphIsProvided32(primary, codePoint) || codePoint < 0x80)
    return primary;
  for (const auto& fallback : fallbacks_)
    if (TTF_Font* font = Open(fallback, italic, pixelSize);
        font != nullptr && TTF_GlyphIsProvided32(font, codePoint))
      return font;
  return primary;
}

}  // namespace sdl
