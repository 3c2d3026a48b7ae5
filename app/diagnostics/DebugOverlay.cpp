/*
 * Builds the console's object tree: an overlay, a tinted and masked window inset in it, and a
 * content object whose StackedLines arranges the log lines. The MobileDebug component comes last
 * because it is handed the content and the window. Mirroring is then switched on and the window
 * toggled out of sight.
 */
#include "diagnostics/DebugOverlay.h"

#include "diagnostics/MobileDebug.h"
#include "diagnostics/StackedLines.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"

namespace glint {

namespace {
constexpr const char* kLineTemplate = "MobileDebugLine";
constexpr float kLineHeight = 30.0f;
constexpr float kWindowInset = 24.0f;
constexpr float kContentInset = 12.0f;
constexpr engine::ui::Color kWindowColor{0.0f, 0.0f, 0.0f, 0.8f};

// Each line starts at the top, 30 units high; StackedLines then shifts it down by the heights of
// the lines before it, so the third line's top comes to 60.
void BuildLine(engine::GameObject& line) {
  line.AddComponent<engine::ui::RectTransform>(engine::ui::Layout::TopBand(0.0f, kLineHeight));
  // Plain text: a message is shown as it was written, angle brackets included.
  line.AddComponent<engine::ui::Text>(
      "", engine::ui::TextStyle{.fontSize = 20.0f,
                                .horizontal = engine::ui::HorizontalAlign::Left,
                                .wrap = engine::ui::TextWrap::SingleLine});
}
}  // namespace

MobileDebug& BuildDebugOverlay(engine::Scene& scene) {
  scene.RegisterTemplate(kLineTemplate, BuildLine);
  engine::GameObject& overlay = scene.CreateObject("MobileDebug");
  overlay.AddComponent<engine::ui::RectTransform>(engine::ui::Layout::Fill());
  engine::GameObject& window =
      engine::ui::AddUiObject(overlay, "DebugWindow", engine::ui::Layout::Fill(kWindowInset));
  window.AddComponent<engine::ui::Image>("", kWindowColor);
  window.AddComponent<engine::ui::Mask>();
  engine::GameObject& content =
      engine::ui::AddUiObject(window, "DebugContent", engine::ui::Layout::Fill(kContentInset));
  content.AddComponent<StackedLines>();

  auto& console = overlay.AddComponent<MobileDebug>(&content, &window, kLineTemplate);
  console.MirrorEngineLog(true);
  // isActive_ starts true, so this first toggle hides the window. It has no effect until canCreate
  // is set, so it relies on Awake having run.
  console.EnableOrDisable();
  return console;
}

}  // namespace glint
