#include "sdl/LayoutCache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "SoftwareCanvas.h"

namespace {

class LayoutCacheTest : public ::testing::Test {
 protected:
  // The font library must run before the fonts open.
  sdl::test::SoftwareCanvas canvas_{8, 8};
  sdl::FontSet fonts_{std::filesystem::path(GLINT_CONTENT_DIR) / "fonts.txt"};
  sdl::LayoutCache cache_{fonts_};
  sdl::TextLayout layout_{fonts_};
  engine::ui::TextStyle style_{};
};

TEST_F(LayoutCacheTest, ArrangesAsTheLayoutDoesAtTheBoxOrigin) {
  const SDL_FRect box{120, 40, 300, 200};
  const sdl::TextBlock& cached = cache_.Arrange("A long hunt name that wraps", style_, box, 1.5f);
  const sdl::TextBlock direct =
      layout_.Arrange("A long hunt name that wraps", style_, {0, 0, box.w, box.h}, 1.5f);
  ASSERT_EQ(cached.pieces.size(), direct.pieces.size());
  ASSERT_GT(cached.pieces.size(), 1u);
  for (std::size_t i = 0; i < cached.pieces.size(); ++i) {
    EXPECT_EQ(cached.pieces[i].text, direct.pieces[i].text);
    EXPECT_EQ(cached.pieces[i].x, direct.pieces[i].x);
    EXPECT_EQ(cached.pieces[i].y, direct.pieces[i].y);
  }
}

// A label's layout is kept while it is drawn, made again when its text, style or width
// changes, and dropped after a frame that did not draw it.
TEST_F(LayoutCacheTest, KeepsALayoutUntilItsLabelChangesOrGoes) {
  const SDL_FRect box{0, 0, 300, 60};
  const sdl::TextBlock* first = &cache_.Arrange("137", style_, box, 1.0f);
  cache_.EndFrame();
  EXPECT_EQ(&cache_.Arrange("137", style_, box, 1.0f), first);
  EXPECT_EQ(cache_.size(), 1u);
  cache_.Arrange("138", style_, box, 1.0f);
  cache_.Arrange("137", style_, {0, 0, 200, 60}, 1.0f);
  engine::ui::TextStyle bold = style_;
  bold.weight = engine::ui::FontWeight::Bold;
  cache_.Arrange("137", bold, box, 1.0f);
  EXPECT_EQ(cache_.size(), 4u);
  cache_.EndFrame();
  cache_.Arrange("138", style_, box, 1.0f);
  cache_.EndFrame();
  EXPECT_EQ(cache_.size(), 1u);
  cache_.EndFrame();
  EXPECT_EQ(cache_.size(), 0u);
}

}  // namespace
