/*
 * Passes a script's input, notices and clock changes on to a HeadlessPlatform. Pointer, key and
 * notice calls wait in the platform until its next BeginFrame, while clock changes take effect at
 * once. Keyboard answers go straight to the scripted keyboard, whose result is returned.
 */
#pragma once

#include "engine/Automation.h"
#include "headless/HeadlessPlatform.h"

namespace headless {

// Scripts drive the headless platform through the same interface as the window.
class HeadlessAutomation : public engine::Automation {
 public:
  explicit HeadlessAutomation(HeadlessPlatform& platform) : platform_(platform) {}

  void QueuePointer(engine::PointerEvent::Kind kind, engine::ui::Vec2 position) override {
    platform_.QueuePointer(kind, position);
  }
  void QueueBackKey() override { platform_.QueueBackKey(); }
  void QueueKey(const engine::KeyPress& key) override { platform_.QueueKey(key); }
  void QueueNotice(engine::AppNotice notice) override { platform_.QueueNotice(notice); }
  void SetUtcNow(std::chrono::system_clock::time_point now) override { platform_.SetUtcNow(now); }
  void AdvanceWallClock(std::chrono::microseconds elapsed) override {
    platform_.AdvanceWallClock(elapsed);
  }
  bool ConfirmKeyboard(const std::string& text) override {
    return platform_.scriptedKeyboard().Confirm(text);
  }
  bool CancelKeyboard() override { return platform_.scriptedKeyboard().Cancel(); }
  bool SaveScreenshot(engine::Scene&, const engine::ui::SpriteCatalog&,
                      const std::filesystem::path&) override;

 private:
  // Held by reference and not owned, so the platform must outlive this object.
  HeadlessPlatform& platform_;
};

}  // namespace headless
