#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Automation.h"
#include "engine/Culture.h"
#include "engine/ImmediateWindow.h"
#include "engine/Platform.h"
#include "engine/ui/Color.h"

namespace sdl {

// How the window's run keeps time.
enum class FramePacing {
  // Real time at the target frame rate.
  RealTime,
  // Every frame is 1/30 s and follows the previous one at once, so scripts are exact.
  Scripted,
};

struct WindowOptions {
  int width = 540;
  int height = 960;
  // The fonts to draw with: lines "regular PATH", "bold PATH", "fallback PATH".
  std::filesystem::path fontList;
  std::shared_ptr<engine::Preferences> preferences;
  engine::DeviceFacts device;
  FramePacing pacing = FramePacing::RealTime;
  engine::ui::Color background = engine::ui::Color::Black();
};

// The real window, as the app's composition sees it; nothing of SDL shows through.
class WindowPlatform : public engine::Platform, public engine::Automation {
 public:
  // Sleeps until the next frame is due (real-time pacing only): a frame period after a frame
  // with work, otherwise until input arrives or `secondsUntilDue` have passed.
  virtual void WaitForNextFrame(double secondsUntilDue) = 0;
  // The immediate-mode window over the scene, opened (and shown) on the first call.
  virtual engine::ImmediateWindow& immediateWindow() = 0;
};

// Null, with the reason on standard error, when there is no display or the window fails.
std::unique_ptr<WindowPlatform> OpenWindow(WindowOptions options);

// Shows the message in a small window of its own with an OK button, for a program started
// from a desktop launcher, whose standard error no one reads. False when there is no display.
bool ShowMessageWindow(const std::string& title, const std::string& message);

// The culture of the user's first preferred locale; English when the system names none.
engine::Culture PreferredCulture();

// The folder where the app keeps its data on this machine, made when missing; empty when the
// system offers none.
std::filesystem::path DefaultDataFolder();

}  // namespace sdl
