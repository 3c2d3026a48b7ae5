#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/MemoryPreferences.h"
#include "engine/Platform.h"
#include "engine/Saturate.h"
#include "headless/RecordingAudio.h"
#include "headless/ScriptedKeyboard.h"

namespace headless {

// A platform without a window: time, notices and the wall clock are driven by hand, and every
// outside effect is recorded, so tests and scripts are exact.
class HeadlessPlatform : public engine::Platform {
 public:
  HeadlessPlatform();
  // A store kept outside, so a second app can start on what the first one wrote.
  explicit HeadlessPlatform(std::shared_ptr<engine::Preferences> preferences);

  engine::FrameInput BeginFrame() override;
  void Present(engine::Scene& scene, const engine::ui::SpriteCatalog& sprites) override;
  engine::Preferences& preferences() override { return *preferences_; }
  const engine::DeviceFacts& device() const override { return device_; }
  std::chrono::system_clock::time_point UtcNow() const override { return utcNow_; }
  engine::LocalTime LocalTimeOf(std::chrono::system_clock::time_point instant) const override;
  engine::Keyboard& keyboard() override { return keyboard_; }
  engine::AudioOutput& audio() override { return audio_; }
  void SetKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }
  void OpenUrl(std::string_view address) override;
  std::string ClipboardText() override { return clipboard_; }
  void SetClipboardText(std::string_view text) override;
  void SetReservedBottom(float canvasPixels) override { reservedBottom_ = canvasPixels; }
  void RequestQuit() override;
  void SetTextInputActive(bool active) override { textInputActive_ = active; }
  void ReportEffect(std::string_view line) override { onEffect(std::string(line)); }
  void SetWindowShape(engine::WindowShape shape) override {
    ReportEffect(shape == engine::WindowShape::Mini ? "window mini" : "window phone");
  }

  // Driving the platform.
  void QueueNotice(engine::AppNotice notice) { notices_.push_back(notice); }
  // Input delivered with the next frame.
  void QueuePointer(engine::PointerEvent::Kind kind, engine::ui::Vec2 position) {
    pending_.pointer.push_back({kind, position});
  }
  void QueueBackKey() { pending_.backKey = true; }
  void QueueTyping(std::string_view text) { pending_.typedText += text; }
  // After the text queued so far.
  void QueueEditKey(engine::EditKey key) {
    pending_.editKeys.push_back({key, pending_.typedText.size()});
  }
  // As a keyboard sends it, also as an editing key.
  void QueueKey(const engine::KeyPress& key);
  void SetFrameDelta(double seconds) { frameDelta_ = seconds; }
  // The canvas of every frame from now on, as a window of another shape would give it.
  void SetCanvasSize(engine::ui::Vec2 size) { canvasSize_ = size; }
  void SetUtcNow(std::chrono::system_clock::time_point now) { utcNow_ = now; }
  void AdvanceWallClock(std::chrono::microseconds elapsed) {
    utcNow_ = engine::SaturatedAdvance(utcNow_, elapsed);
  }
  // The pinned time zone of the local clock; UTC unless set.
  void SetUtcOffset(std::chrono::minutes offset) { utcOffset_ = offset; }
  ScriptedKeyboard& scriptedKeyboard() { return keyboard_; }
  RecordingAudio& recordingAudio() { return audio_; }
  engine::DeviceFacts& deviceFacts() { return device_; }

  // What the app asked of the platform.
  bool keepAwake() const { return keepAwake_; }
  int targetFrameRate() const { return targetFrameRate_; }
  bool quitRequested() const { return quitRequested_; }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  int presentedFrames() const { return presentedFrames_; }
  bool textInputActive() const { return textInputActive_; }

  // Every outside effect as one line ("url ADDRESS", ...), for scripts that print them.
  engine::Event<const std::string&> onEffect;

 private:
  std::shared_ptr<engine::Preferences> preferences_;
  engine::DeviceFacts device_;
  std::string clipboard_;
  std::chrono::system_clock::time_point utcNow_;
  std::chrono::minutes utcOffset_{0};
  ScriptedKeyboard keyboard_{onEffect};
  RecordingAudio audio_{onEffect};
  std::vector<engine::AppNotice> notices_;
  // Input queued for the next frame.
  engine::FrameInput pending_;
  double frameDelta_ = 1.0 / 30.0;
  engine::ui::Vec2 canvasSize_ = engine::ui::kReferenceSize;
  float reservedBottom_ = 0.0f;
  bool inBackground_ = false;
  bool keepAwake_ = false;
  int targetFrameRate_ = 0;
  bool quitRequested_ = false;
  std::vector<std::string> openedUrls_;
  int presentedFrames_ = 0;
  bool textInputActive_ = false;
};

}  // namespace headless
