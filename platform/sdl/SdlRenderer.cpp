/*
 * Paints a list of draw commands through SDL, refreshing only the parts of the window that differ
 * from the list painted before. Draw first works out which pixels each command can reach, compares
 * the old and new lists to get the rectangles to refresh, then has Paint rebuild each of them from
 * the background up. Commands go down in list order, and one that a later opaque fill hides is
 * skipped. The remembered list, reaches, size, scale and background together describe what the
 * window shows, so they are replaced as a set once painting is done.
 */
#include "sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/SpriteCatalog.h"
#include "sdl/DamageArea.h"
#include "sdl/FieldLine.h"
#include "sdl/RoundedRect.h"

namespace sdl {

using engine::ui::DrawCommand;

namespace {

// Clamped before the cast, since a value outside 0 to 1 would not fit eight bits. 0.5 becomes
// 127.5 and rounds to 128.
Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(engine::ui::Color color) {
  return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

SDL_FRect ToPixels(const engine::ui::Rect& rect, float scale) {
  return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

// Reach and Paint both round a clip here, so the pixels compared for changes and the clip set
// while painting agree.
SDL_Rect ClipPixels(const engine::ui::Rect& rect, float scale) {
  const SDL_FRect clip = ToPixels(rect, scale);
  return {static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
          static_cast<int>(std::ceil(clip.w)), static_cast<int>(std::ceil(clip.h))};
}

// The tint behind a field's selected text.
constexpr engine::ui::Color kSelection = engine::ui::Color::Hex(0x3D7EFF, 0.35f);

// The tint stays on the texture after a copy, and one texture may serve several commands, so each
// copy needs its own Tint just before it.
void Tint(SDL_Texture* texture, engine::ui::Color color) {
  const SDL_Color tint = ToSdl(color);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
}

// An opaque colour covers what is below it: filled without blending, the pixels are the same
// and SDL fills a row at memset speed instead of blending every pixel.
void SetFillColor(SDL_Renderer* renderer, SDL_Color color) {
  SDL_SetRenderDrawBlendMode(
      renderer, color.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer), textures_(renderer), digits_(renderer), layouts_(fonts) {}

Area SdlRenderer::Draw(std::vector<DrawCommand> commands, const engine::ui::SpriteCatalog& sprites,
                       float scale, engine::ui::Color background, Redraw redraw) {
  // With a zero size the window rectangle is empty, so nothing is painted below. The zero is still
  // stored in size_, which makes the next draw at a real size a whole one.
  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  std::vector<SDL_Rect> reach;
  reach.reserve(commands.size());
  // Entries go in by ascending index, the order HiddenLater relies on when it walks from the back.
  opaqueFills_.clear();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    reach.push_back(Reach(commands[i], scale));
    if (std::optional<OpaqueFill> fill = OpaqueFill::Of(commands[i], scale))
      opaqueFills_.emplace_back(i, *fill);
  }
  if (size.x != size_.x || size.y != size_.y)
    textures_.SetTextBudget(TextureCache::TextBudgetFor(size.x, size.y));
  // size_ and scale_ start at zero, so the first draw at a real size is whole even when only
  // changes were asked for. ChangedArea is given neither scale nor background, so a new value of
  // either has to force a whole draw here.
  const bool whole = redraw == Redraw::Whole || size.x != size_.x || size.y != size_.y ||
                     scale != scale_ || background != background_;
  const SDL_Rect window{0, 0, size.x, size.y};
  Area area{window};
  if (!whole)
    area = HoldWholePictures(ChangedArea(drawn_, drawnReach_, commands, reach), commands, reach);
  // The test also trims each rectangle to the window: one starting at -1 with width 12 becomes 0
  // with width 11. Those wholly outside are dropped, so the returned area holds only window
  // pixels.
  std::erase_if(area, [&window](SDL_Rect& rect) {
    return SDL_IntersectRect(&rect, &window, &rect) == SDL_FALSE;
  });
  if (whole && !area.empty()) {
    Paint(commands, reach, sprites, scale, background, Redraw::Whole, window);
  } else {
    // Each rectangle is rebuilt from its background, so where two overlap the second pass replaces
    // the pixels instead of blending translucent commands twice.
    for (const SDL_Rect& rect : area)
      Paint(commands, reach, sprites, scale, background, Redraw::Changes, rect);
  }
  // Moved only now, because ChangedArea needs the old list beside the new one and Paint still
  // reads the new one.
  drawn_ = std::move(commands);
  drawnReach_ = std::move(reach);
  size_ = size;
  scale_ = scale;
  background_ = background;
  // Comes after painting, since Reach and Text both ask layouts_ for blocks of this list.
  layouts_.EndFrame();
  return area;
}

void SdlRenderer::Paint(const std::vector<DrawCommand>& commands,
                        const std::vector<SDL_Rect>& reach,
                        const engine::ui::SpriteCatalog& sprites, float scale,
                        engine::ui::Color background, Redraw redraw, const SDL_Rect& area) {
  // The background's own alpha is ignored: it is laid down opaque, so nothing of the previous
  // picture shines through.
  const SDL_Color clear = ToSdl(background);
  // A clip left on the renderer by earlier drawing would cut the background fill short.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SetFillColor(renderer_, {clear.r, clear.g, clear.b, 255});
  // When a single opaque fill covers the whole area, the background would be painted over anyway,
  // so it is left out.
  if (!HiddenLater(0, area)) {
    if (redraw == Redraw::Whole)
      SDL_RenderClear(renderer_);
    else
      // The rest of the window keeps the pixels it has.
      SDL_RenderFillRect(renderer_, &area);
  }
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& command = commands[i];
    SDL_Rect clip = area;
    SDL_Rect reached{};
    // Only the part of the command inside the area has to be hidden for it to be skipped. The
    // search starts at i + 1, as an opaque fill would otherwise count as hiding itself. An empty
    // reach, from a command clipped away entirely, fails the intersection and is skipped too.
    if (SDL_IntersectRect(&reach[i], &area, &reached) == SDL_FALSE || HiddenLater(i + 1, reached))
      continue;
    if (command.clip) {
      const SDL_Rect own = ClipPixels(*command.clip, scale);
      // The command's own clip is narrowed to the area, so a partial repaint can't spill over
      // pixels that are being kept.
      if (SDL_IntersectRect(&own, &area, &clip) == SDL_FALSE) continue;
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    switch (command.kind) {
      case DrawCommand::Kind::Fill:
        Fill(command, scale);
        break;
      case DrawCommand::Kind::Sprite:
        Sprite(command, sprites, scale);
        break;
      case DrawCommand::Kind::Text:
        Text(command, scale);
        break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Walks back from the last fill and stops at the first one placed before `index`: with fills at 3
// and 7 and index 4, only 7 is tested. One fill must cover the rectangle alone; two that cover it
// between them don't count.
bool SdlRenderer::HiddenLater(std::size_t index, const SDL_Rect& rect) const {
  for (auto fill = opaqueFills_.rbegin(); fill != opaqueFills_.rend() && fill->first >= index;
       ++fill)
    if (fill->second.Covers(rect)) return true;
  return false;
}

SDL_Rect SdlRenderer::Reach(const DrawCommand& command, float scale) {
  SDL_FRect drawn = ToPixels(command.rect, scale);
  if (command.kind == DrawCommand::Kind::Text) {
    // Text may run out of its rectangle, so the reach joins the rectangle with the laid-out lines.
    // At font size 24 and scale 2 the margin is 12 pixels.
    const TextBlock& block = layouts_.Arrange(command.text, command.style, drawn, scale);
    // Glyphs may overhang their advance a little, slanted ones more.
    const float margin = command.style.fontSize * scale / 4.0f;
    const SDL_FRect lines{drawn.x + block.bounds.x - margin, drawn.y + block.bounds.y - margin,
                          block.bounds.w + 2.0f * margin, block.bounds.h + 2.0f * margin};
    SDL_UnionFRect(&drawn, &lines, &drawn);
  }
  // A pixel more on each side for rounding and soft edges.
  const int left = static_cast<int>(std::floor(drawn.x)) - 1;
  const int top = static_cast<int>(std::floor(drawn.y)) - 1;
  // A rectangle from 10.4 to 15.6 reaches from 9 to 17, a width of 8.
  SDL_Rect reach{left, top, static_cast<int>(std::ceil(drawn.x + drawn.w)) + 1 - left,
                 static_cast<int>(std::ceil(drawn.y + drawn.h)) + 1 - top};
  if (command.clip) {
    const SDL_Rect clip = ClipPixels(*command.clip, scale);
    if (SDL_IntersectRect(&reach, &clip, &reach) == SDL_FALSE) return {0, 0, 0, 0};
  }
  return reach;
}

void SdlRenderer::Fill(const DrawCommand& command, float scale) {
  const SDL_FRect rect = ToPixels(command.rect, scale);
  SetFillColor(renderer_, ToSdl(command.color));
  if (command.cornerRadius <= 0.0f) {
    SDL_RenderFillRectF(renderer_, &rect);
    return;
  }
  // The bands fill everything but the corners with the draw colour. Each corner is then a quarter
  // of one disc texture, which ignores the draw colour and needs Tint instead.
  const RoundedRectParts parts = SplitRoundedRect(rect, command.cornerRadius * scale);
  SDL_RenderFillRects(renderer_, parts.bands.data(), static_cast<int>(parts.bands.size()));
  if (parts.radius == 0) return;
  SDL_Texture* disc = textures_.Disc(parts.radius);
  if (disc == nullptr) return;
  Tint(disc, command.color);
  for (std::size_t corner = 0; corner < parts.corners.size(); ++corner)
    SDL_RenderCopy(renderer_, disc, &parts.discQuarters[corner], &parts.corners[corner]);
}

void SdlRenderer::Sprite(const DrawCommand& command, const engine::ui::SpriteCatalog& sprites,
                         float scale) {
  const engine::ui::SpriteInfo* info = sprites.Find(command.sprite);
  if (info == nullptr) return;
  SDL_Texture* texture = textures_.Picture(info->file.string());
  if (texture == nullptr) return;
  SDL_FRect rect = ToPixels(command.rect, scale);
  if (command.scale == engine::ui::ImageScale::PreserveAspect && info->width > 0 &&
      info->height > 0) {
    // The smaller ratio keeps the whole picture inside: 100 by 50 in a 200 by 200 rectangle gives
    // ratios 2 and 4, so it is drawn 200 by 100, starting 50 pixels down. A picture with no known
    // size skips this, which avoids dividing by zero, and is stretched to the rectangle.
    const float fit = std::min(rect.w / static_cast<float>(info->width),
                               rect.h / static_cast<float>(info->height));
    const float width = static_cast<float>(info->width) * fit;
    const float height = static_cast<float>(info->height) * fit;
    rect = {rect.x + (rect.w - width) / 2.0f, rect.y + (rect.h - height) / 2.0f, width, height};
  }
  Tint(texture, command.color);
  SDL_RenderCopyF(renderer_, texture, nullptr, &rect);
}

void SdlRenderer::Text(const DrawCommand& command, float scale) {
  const SDL_FRect box = ToPixels(command.rect, scale);
  const TextBlock& block = layouts_.Arrange(command.text, command.style, box, scale);
  // Without an edited single line there is no scroll and no selection, and the caret stays where
  // the layout put it.
  FieldLine field{0.0f, block.caret, {}};
  // A one-line field scrolls to its caret; a field of several lines shows its caret at the end.
  if (command.edit && command.style.wrap == engine::ui::TextWrap::SingleLine) {
    field = PlaceFieldLine(block, *command.edit, box.w);
    if (field.selection.w > 0.0f) {
      // The highlight fades with the text: at text opacity 0.5 its alpha is 0.35 * 0.5 = 0.175. It
      // is filled before the glyphs so that they lie on top.
      SetFillColor(renderer_, ToSdl(kSelection.WithAlpha(kSelection.a * command.style.color.a)));
      const SDL_FRect selection{box.x + field.selection.x, box.y + field.selection.y,
                                field.selection.w, field.selection.h};
      SDL_RenderFillRectF(renderer_, &selection);
    }
  }
  for (const TextPiece& piece : block.pieces) {
    // Snapped to whole pixels, so glyphs drawn at their own size are copied pixel for pixel and
    // not smeared between two.
    const float x = std::round(box.x + piece.x - field.scroll);
    const float y = std::round(box.y + piece.y);
    // A true result means the piece is already drawn; otherwise it goes on to the text textures.
    // Scaled pieces skip this path.
    if (piece.scale == 1.0f && digits_.Draw(piece.font, piece.text, static_cast<int>(x),
                                            static_cast<int>(y), ToSdl(piece.color)))
      continue;
    // The request names no colour, so the tint below supplies it and the same image can serve text
    // of different colours.
    const TextImage image = textures_.Text(piece.font, piece.text);
    if (image.texture == nullptr) continue;
    if (piece.scale == 1.0f) {
      const SDL_Rect target{static_cast<int>(x) + image.place.x,
                            static_cast<int>(y) + image.place.y, image.place.w, image.place.h};
      Tint(image.texture, piece.color);
      SDL_RenderCopy(renderer_, image.texture, nullptr, &target);
      continue;
    }
    // A colour bitmap font is drawn scaled to its line and keeps its own colours; only the
    // text's opacity applies to it.
    const SDL_FRect target{x + static_cast<float>(image.place.x) * piece.scale,
                           y + static_cast<float>(image.place.y) * piece.scale,
                           static_cast<float>(image.place.w) * piece.scale,
                           static_cast<float>(image.place.h) * piece.scale};
    Tint(image.texture, engine::ui::Color::White().WithAlpha(piece.color.a));
    SDL_RenderCopyF(renderer_, image.texture, nullptr, &target);
  }
  // Filled last, so the caret stays visible over the glyphs, and moved by the box's corner as the
  // pieces are.
  if (command.edit && command.edit->focused) {
    SetFillColor(renderer_, ToSdl(command.style.color));
    const SDL_FRect caret{box.x + field.caret.x, box.y + field.caret.y, field.caret.w,
                          field.caret.h};
    SDL_RenderFillRectF(renderer_, &caret);
  }
}

}  // namespace sdl
