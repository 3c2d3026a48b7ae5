/*
 * Compares SdlRenderer pixel by pixel with simpler ways of painting the same commands, using
 * software canvases in memory. The parameterised test draws a screen, edits its command list and
 * draws only the changes, then expects the picture a fresh renderer gives when it paints the
 * edited list whole. The second test expects a whole draw to equal PaintPlainly, which blends each
 * fill in turn. Equality is exact, so a rounding difference of one colour step fails.
 */
#include "sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "SoftwareCanvas.h"
#include "engine/ui/SpriteCatalog.h"
#include "sdl/RoundedRect.h"
#include "sdl/TextureCache.h"

namespace {

using engine::ui::Color;
using engine::ui::DrawCommand;
using engine::ui::Rect;

// At a scale of 0.75 these 300 pixels show 400 canvas units, so the 400 by 400 backdrop fills the
// canvas exactly.
constexpr int kSize = 300;
constexpr float kScale = 0.75f;

DrawCommand Fill(Rect rect, Color color, float radius = 0.0f) {
  DrawCommand command;
  command.rect = rect;
  command.color = color;
  command.cornerRadius = radius;
  return command;
}

DrawCommand Text(Rect rect, std::string text) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Text;
  command.rect = rect;
  command.text = std::move(text);
  return command;
}

// The sprite name has to match the one the fixture adds to its catalog.
DrawCommand Picture(Rect rect) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Sprite;
  command.rect = rect;
  command.color = Color::White();
  command.sprite = "charm";
  return command;
}

// The screen each step starts from: a panel, a counter, a picture, a shadowed button, a list
// clipped to its view, a badge over part of the picture and a scroll indicator over the list.
std::vector<DrawCommand> Screen() {
  DrawCommand row = Text({20, 300, 300, 60}, "A saved hunt");
  // The row spans y 300 to 360 and the view ends at 350, so its last 10 units are cut off.
  // Scrolled up by 25 it starts at 275, and the view's top edge at 280 cuts it instead.
  row.clip = Rect{10, 280, 360, 70};
  // List order is painting order, and the steps below address entries by index: 2 is the counter,
  // 3 the picture, 4 the shadow, 5 and 6 the button with its caption, 7 the row, 8 the badge, 9
  // the indicator. Adding or moving an entry means renumbering the steps.
  return {Fill({0, 0, 400, 400}, {0.1f, 0.1f, 0.15f, 1.0f}),
          Fill({20, 20, 250, 120}, {0.2f, 0.22f, 0.3f, 1.0f}, 18.0f),
          Text({20, 20, 250, 120}, "137"),
          Picture({290, 30, 70, 70}),
          Fill({34, 173, 200, 80}, {0, 0, 0, 0.4f}, 20.0f),
          Fill({30, 170, 200, 80}, {1.0f, 0.75f, 0.25f, 1.0f}, 20.0f),
          Text({30, 170, 200, 80}, "Save hunt"),
          row,
          Fill({320, 40, 60, 30}, {0.3f, 0.9f, 0.5f, 0.5f}),
          Fill({290, 285, 8, 50}, {0.6f, 0.64f, 0.7f, 0.7f}, 4.0f)};
}

struct Step {
  const char* name;
  // Edits the command list in place between the first draw and the second.
  std::function<void(std::vector<DrawCommand>&)> change;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const Step& step, std::ostream* out) { *out << step.name; }

class SdlRendererTest : public ::testing::TestWithParam<Step> {
 protected:
  SdlRendererTest() {
    sprites_.Add("charm",
                 {std::filesystem::path(GLINT_CONTENT_DIR) / "pictures/charm@2x.png", 64, 64});
  }

  // The canvases come before the fonts because a canvas's constructor starts the font library.
  // Members are destroyed in reverse, so the fonts are gone before the canvases shut it down.
  sdl::test::SoftwareCanvas changed_{kSize, kSize};
  sdl::test::SoftwareCanvas whole_{kSize, kSize};
  sdl::FontSet fonts_{std::filesystem::path(GLINT_CONTENT_DIR) / "fonts.txt"};
  engine::ui::SpriteCatalog sprites_;
};

// Painting only what changed leaves the window as painting all of it would.
TEST_P(SdlRendererTest, PaintingTheChangesMatchesPaintingTheWhole) {
  const Color background{0.05f, 0.05f, 0.08f, 1.0f};
  sdl::SdlRenderer renderer(changed_.renderer(), fonts_);
  std::vector<DrawCommand> screen = Screen();
  // Gives this renderer a previous frame to compare with; the draw of the changes has to go
  // through the same object.
  renderer.Draw(screen, sprites_, kScale, background, sdl::Redraw::Whole);
  GetParam().change(screen);
  renderer.Draw(screen, sprites_, kScale, background, sdl::Redraw::Changes);
  // SDL may hold draws in a queue, and Pixel reads the surface's memory directly, so the queue
  // must be emptied first.
  SDL_RenderFlush(changed_.renderer());

  sdl::SdlRenderer reference(whole_.renderer(), fonts_);
  reference.Draw(screen, sprites_, kScale, background, sdl::Redraw::Whole);
  SDL_RenderFlush(whole_.renderer());
  // ASSERT ends the test at the first differing pixel; EXPECT could report up to 90,000 of them.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      ASSERT_EQ(changed_.Pixel(x, y), whole_.Pixel(x, y)) << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SdlRendererTest,
    ::testing::Values(
        Step{"nothing", [](auto&) {}},
        Step{"counter_text", [](auto& screen) { screen[2].text = "138"; }},
        Step{"button_moves",
             [](auto& screen) {
               // Button and caption move together while the shadow stays. The shift is 2.475 by
               // 1.275 pixels at this scale, so it is not a whole number of pixels.
               for (std::size_t i : {5u, 6u}) {
                 screen[i].rect.x += 3.3f;
                 screen[i].rect.y += 1.7f;
               }
             }},
        Step{"picture_moves_over_the_panel",
             [](auto& screen) {
               // The picture now straddles the panel's right edge at x 270, and the place it left
               // must show the backdrop and the whole badge again.
               screen[3].rect = {240, 60, 90, 90};
             }},
        Step{"panel_colour", [](auto& screen) { screen[1].color.a = 0.5f; }},
        Step{"shadow_goes", [](auto& screen) { screen.erase(screen.begin() + 4); }},
        Step{"cover_comes_first",
             [](auto& screen) {
               // Inserting at index 1 shifts every later command by one place, so old and new
               // lists no longer line up by position. The panel is painted later and hides the
               // square's part from y 100 to 140.
               screen.insert(screen.begin() + 1, Fill({100, 100, 80, 80}, Color::White(), 9.0f));
             }},
        Step{"list_scrolls", [](auto& screen) { screen[7].rect.y -= 25.0f; }},
        Step{"badge_over_the_picture", [](auto& screen) { screen[8].color.g = 0.2f; }},
        // A translucent bar moving and fading over the text below it.
        Step{"indicator_fades_as_it_moves",
             [](auto& screen) {
               // Blending the new bar onto pixels that still hold the old one would mix both, so
               // what lies beneath has to be painted again.
               screen[9].rect.y += 6.0f;
               screen[9].color.a = 0.3f;
             }},
        Step{"text_grows_out_of_its_box",
             [](auto& screen) {
               screen[2].text = "A name far too long for its panel";
               // Without wrapping, the line can reach past its 250-unit box, so the command's rect
               // alone does not bound the pixels it touches.
               screen[2].style.wrap = engine::ui::TextWrap::SingleLine;
             }}),
    [](const auto& info) { return std::string(info.param.name); });

// Fills painted the plain way: each blended, in order, nothing left out.
void PaintPlainly(SDL_Renderer* renderer, const std::vector<DrawCommand>& fills, Color background) {
  sdl::TextureCache textures(renderer);
  // Rounds to the nearest step, so 0.45 becomes 115 (from 114.75) where truncating would give 114.
  const auto channel = [](float value) { return static_cast<Uint8>(std::lround(value * 255.0f)); };
  SDL_SetRenderDrawColor(renderer, channel(background.r), channel(background.g),
                         channel(background.b), 255);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& fill : fills) {
    if (fill.clip) {
      // Position is rounded down and size up, each on its own. The clipped cover below, at 200.3,
      // 10 with size 120 by 60, becomes 150, 7 with size 90 by 45.
      const SDL_Rect clip{static_cast<int>(std::floor(fill.clip->x * kScale)),
                          static_cast<int>(std::floor(fill.clip->y * kScale)),
                          static_cast<int>(std::ceil(fill.clip->width * kScale)),
                          static_cast<int>(std::ceil(fill.clip->height * kScale))};
      SDL_RenderSetClipRect(renderer, &clip);
    } else {
      // A clip stays set on the renderer until replaced, so the previous fill's must be lifted.
      SDL_RenderSetClipRect(renderer, nullptr);
    }
    const SDL_Color colour{channel(fill.color.r), channel(fill.color.g), channel(fill.color.b),
                           channel(fill.color.a)};
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    const SDL_FRect rect{fill.rect.x * kScale, fill.rect.y * kScale, fill.rect.width * kScale,
                         fill.rect.height * kScale};
    if (fill.cornerRadius <= 0.0f) {
      SDL_RenderFillRectF(renderer, &rect);
      continue;
    }
    const sdl::RoundedRectParts parts = sdl::SplitRoundedRect(rect, fill.cornerRadius * kScale);
    SDL_RenderFillRects(renderer, parts.bands.data(), static_cast<int>(parts.bands.size()));
    // A radius of zero leaves no corners to round; the bands already make the whole shape.
    if (parts.radius == 0) continue;
    SDL_Texture* disc = textures.Disc(parts.radius);
    // The bands take the draw colour but a texture ignores it, so the disc gets the same colour
    // and alpha through its modulation.
    SDL_SetTextureColorMod(disc, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(disc, colour.a);
    for (std::size_t corner = 0; corner < parts.corners.size(); ++corner)
      SDL_RenderCopy(renderer, disc, &parts.discQuarters[corner], &parts.corners[corner]);
  }
  SDL_RenderFlush(renderer);
}

// Opaque fills drawn without blending, and draws a later opaque fill covers left out, leave the
// pixels of every fill blended in order.
TEST(SdlRenderer, FillsLeaveThePixelsOfPlainBlending) {
  const Color background{0.05f, 0.05f, 0.08f, 1.0f};
  const Color card{0.2f, 0.22f, 0.3f, 1.0f};
  DrawCommand clippedCover = Fill({0, 0, 400, 400}, {0.9f, 0.3f, 0.3f, 1.0f});
  // The cover's rect is the whole canvas, yet it paints only x 200.3 to 320.3. The fill before it
  // runs on to x 360, so judging the cover by its rect would wrongly leave that fill out.
  clippedCover.clip = Rect{200.3f, 10.0f, 120.0f, 60.0f};
  const std::vector<DrawCommand> fills = {
      Fill({0, 0, 400, 400}, {0.1f, 0.1f, 0.15f, 1.0f}),
      // Hidden whole under the card that follows, and one that peeks out of its corner.
      Fill({40, 40, 100, 60}, {1.0f, 1.0f, 1.0f, 1.0f}, 10.0f),
      Fill({26, 26, 60, 60}, {0.3f, 0.9f, 0.5f, 0.45f}, 12.0f),
      Fill({20, 20, 250, 120}, card, 28.0f),
      // Under a cover that is clipped to less than it.
      Fill({210, 20, 150, 40}, {0.3f, 0.9f, 0.5f, 1.0f}), clippedCover,
      // Fractional edges, a translucent band and a card over part of it.
      Fill({30.4f, 170.6f, 200.3f, 80.2f}, {1.0f, 0.75f, 0.25f, 1.0f}, 20.0f),
      Fill({0, 200, 400, 30}, {0, 0, 0, 0.4f}), Fill({100.5f, 190.5f, 60.0f, 60.0f}, card),
      Fill({290, 285, 8, 50}, {0.6f, 0.64f, 0.7f, 0.7f}, 4.0f)};

  sdl::test::SoftwareCanvas drawn(kSize, kSize);
  sdl::test::SoftwareCanvas plain(kSize, kSize);
  sdl::FontSet fonts(std::filesystem::path(GLINT_CONTENT_DIR) / "fonts.txt");
  const engine::ui::SpriteCatalog sprites;
  sdl::SdlRenderer renderer(drawn.renderer(), fonts);
  renderer.Draw(fills, sprites, kScale, background, sdl::Redraw::Whole);
  SDL_RenderFlush(drawn.renderer());
  PaintPlainly(plain.renderer(), fills, background);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      ASSERT_EQ(drawn.Pixel(x, y), plain.Pixel(x, y)) << "at " << x << "," << y;
}

}  // namespace
