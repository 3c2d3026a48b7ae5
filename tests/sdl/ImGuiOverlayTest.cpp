#include "sdl/ImGuiOverlay.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>

#include "SoftwareCanvas.h"

namespace {

// The window's one panel, where the console puts its window.
const ImVec2 kPanelAt{40.0f, 70.0f};
const ImVec2 kPanelSize{300.0f, 500.0f};

SDL_Event MouseButton(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event Key(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  return event;
}

// The overlay on a hidden window of the offscreen driver, drawing into memory.
class ImGuiOverlayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }

  ImGuiOverlayTest()
      : window_(SDL_CreateWindow("test", 0, 0, 540, 960, SDL_WINDOW_HIDDEN)),
        fonts_(std::filesystem::path(GLINT_CONTENT_DIR) / "fonts.txt"),
        overlay_(std::make_unique<sdl::ImGuiOverlay>(window_, canvas_.renderer(), fonts_)) {}
  ~ImGuiOverlayTest() override {
    overlay_.reset();
    SDL_DestroyWindow(window_);
  }

  // One frame of the console's panel, when one is due.
  bool Frame(bool changed = false) {
    if (!overlay_->BeginFrame(changed)) return false;
    ImGui::SetNextWindowPos(kPanelAt);
    ImGui::SetNextWindowSize(kPanelSize);
    ImGui::Begin("panel");
    ImGui::End();
    overlay_->EndFrame();
    return true;
  }
  // Runs the frames due; how many ran.
  int DueFrames() {
    int frames = 0;
    while (frames < 10 && Frame()) ++frames;
    return frames;
  }

  sdl::test::SoftwareCanvas canvas_{540, 960};
  SDL_Window* window_;
  sdl::FontSet fonts_;
  std::unique_ptr<sdl::ImGuiOverlay> overlay_;
};

TEST_F(ImGuiOverlayTest, DrawsOnlyWhenInputOrAChangeAsksForIt) {
  EXPECT_EQ(DueFrames(), 1);
  EXPECT_EQ(DueFrames(), 0);
  EXPECT_TRUE(Frame(true));
  EXPECT_EQ(DueFrames(), 0);
  SDL_Event press = MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100);
  EXPECT_TRUE(overlay_->Handle(press));
  // A press and its release are seen in separate frames.
  EXPECT_EQ(DueFrames(), 2);
}

TEST_F(ImGuiOverlayTest, TakesPointerEventsOverItsPanelAndLeavesTheRest) {
  DueFrames();
  SDL_Event outside = MouseButton(SDL_MOUSEBUTTONDOWN, 500, 900);
  EXPECT_FALSE(overlay_->Handle(outside));
  EXPECT_EQ(DueFrames(), 0);
  SDL_Event inside = MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100);
  EXPECT_TRUE(overlay_->Handle(inside));
  // A press begun over the panel keeps the pointer until released, wherever that is.
  SDL_Event release = MouseButton(SDL_MOUSEBUTTONUP, 500, 900);
  EXPECT_TRUE(overlay_->Handle(release));
  EXPECT_FALSE(overlay_->Handle(outside));
}

TEST_F(ImGuiOverlayTest, LeavesKeysToTheSceneWhileNoFieldHasTheFocus) {
  DueFrames();
  SDL_Event key = Key(SDLK_a);
  EXPECT_FALSE(overlay_->Handle(key));
  EXPECT_EQ(DueFrames(), 0);
}

TEST_F(ImGuiOverlayTest, F11HidesAndShowsIt) {
  DueFrames();
  SDL_Event f11 = Key(SDLK_F11);
  EXPECT_TRUE(overlay_->Handle(f11));
  EXPECT_FALSE(overlay_->shown());
  EXPECT_TRUE(overlay_->TakeToggle());
  EXPECT_FALSE(overlay_->TakeToggle());
  EXPECT_FALSE(Frame(true));
  SDL_Event inside = MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100);
  EXPECT_FALSE(overlay_->Handle(inside));
  EXPECT_TRUE(overlay_->Handle(f11));
  EXPECT_TRUE(overlay_->shown());
  EXPECT_TRUE(Frame());
}

TEST_F(ImGuiOverlayTest, EveryFontHasTheLettersNamesAndNewsUse) {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  ASSERT_EQ(atlas.Fonts.Size, 3);
  // Beyond the built-in range: Latin Extended, Greek, Cyrillic, the euro, the ellipsis.
  for (ImFont* font : atlas.Fonts)
    for (ImWchar letter : {0x00E9, 0x0151, 0x03A9, 0x0416, 0x20AC, 0x2026})
      EXPECT_NE(font->FindGlyphNoFallback(letter), nullptr) << std::hex << letter;
}

TEST_F(ImGuiOverlayTest, DrawsAgainOnlyWhereTheSceneWasPainted) {
  DueFrames();
  const SDL_Rect whole{0, 0, 540, 960};
  overlay_->Render({whole});
  const std::uint32_t panel = canvas_.Pixel(200, 300);
  // The scene repaints two parts under the panel; only the first is handed back.
  SDL_SetRenderDrawColor(canvas_.renderer(), 255, 0, 0, 255);
  const SDL_Rect painted{150, 250, 100, 100};
  const SDL_Rect untold{150, 400, 100, 100};
  SDL_RenderFillRect(canvas_.renderer(), &painted);
  SDL_RenderFillRect(canvas_.renderer(), &untold);
  const std::uint32_t red = canvas_.Pixel(200, 450);
  overlay_->Render({painted});
  EXPECT_EQ(canvas_.Pixel(200, 300), panel);
  EXPECT_EQ(canvas_.Pixel(200, 450), red);
}

}  // namespace
