#include "headless/HeadlessPlatform.h"

#include <utility>

#include "engine/KeyName.h"

namespace headless {

namespace {
// 2026-01-01T12:00:00Z: a fixed wall clock unless a test or script sets another.
constexpr std::chrono::seconds kDefaultUtcNow{1767268800};
}  // namespace

HeadlessPlatform::HeadlessPlatform()
    : HeadlessPlatform(std::make_shared<engine::MemoryPreferences>()) {}

HeadlessPlatform::HeadlessPlatform(std::shared_ptr<engine::Preferences> preferences)
    : preferences_(std::move(preferences)),
      device_{"headless-device", "0.1.0", ""},
      utcNow_(kDefaultUtcNow) {}

void HeadlessPlatform::QueueKey(const engine::KeyPress& key) { engine::AddKeyPress(pending_, key); }

engine::FrameInput HeadlessPlatform::BeginFrame() {
  engine::FrameInput input = std::exchange(pending_, {});
  input.notices = std::move(notices_);
  notices_.clear();
  for (engine::AppNotice notice : input.notices) {
    if (notice == engine::AppNotice::Pause) inBackground_ = true;
    if (notice == engine::AppNotice::Resume) inBackground_ = false;
  }
  input.deltaSeconds = inBackground_ ? 0.0 : frameDelta_;
  // The canvas size stands for a window at one pixel a canvas pixel; a band kept under it
  // makes the canvas taller, as the window's does.
  input.canvasSize = reservedBottom_ > 0.0f
                         ? engine::ui::CanvasSizeFor(canvasSize_, reservedBottom_)
                         : canvasSize_;
  keyboard_.BeginFrame();
  // As on a phone, the back key first dismisses the keyboard, and only that.
  if (input.backKey && keyboard_.Cancel()) input.backKey = false;
  audio_.Advance(input.deltaSeconds);
  return input;
}

engine::LocalTime HeadlessPlatform::LocalTimeOf(
    std::chrono::system_clock::time_point instant) const {
  return engine::LocalTime(
      std::chrono::duration_cast<std::chrono::microseconds>(instant.time_since_epoch()) +
      utcOffset_);
}

void HeadlessPlatform::Present(engine::Scene&, const engine::ui::SpriteCatalog&) {
  ++presentedFrames_;
}

void HeadlessPlatform::OpenUrl(std::string_view address) {
  openedUrls_.emplace_back(address);
  onEffect("url " + std::string(address));
}

void HeadlessPlatform::SetClipboardText(std::string_view text) {
  clipboard_ = text;
  onEffect("clipboard " + clipboard_);
}

void HeadlessPlatform::RequestQuit() {
  quitRequested_ = true;
  // The app receives the notice with the next BeginFrame, while quitRequested reports it at once.
  notices_.push_back(engine::AppNotice::Quit);
}

}  // namespace headless
