#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/InputEvents.h"
#include "engine/Platform.h"

namespace engine {

class Scene;

// What a script may do to a platform besides running frames: act as the user and the world.
class Automation {
 public:
  virtual ~Automation() = default;

  // Input delivered with the next frame.
  virtual void QueuePointer(PointerEvent::Kind kind, ui::Vec2 position) = 0;
  virtual void QueueBackKey() = 0;
  virtual void QueueKey(const KeyPress& key) = 0;
  virtual void QueueNotice(AppNotice notice) = 0;
  // The wall clock.
  virtual void SetUtcNow(std::chrono::system_clock::time_point now) = 0;
  virtual void AdvanceWallClock(std::chrono::microseconds elapsed) = 0;
  // Answers the open on-screen keyboard; false when none is open.
  virtual bool ConfirmKeyboard(const std::string& text) = 0;
  virtual bool CancelKeyboard() = 0;
  // Saves what the window shows as a PNG file; false, with the reason logged, when it fails.
  // Where there is no window nothing is saved and that is no failure.
  virtual bool SaveScreenshot(Scene& scene, const ui::SpriteCatalog& sprites,
                              const std::filesystem::path& file) = 0;
};

}  // namespace engine
