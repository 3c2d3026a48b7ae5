#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioOutput.h"
#include "engine/Culture.h"
#include "engine/InputEvents.h"
#include "engine/Keyboard.h"
#include "engine/LocalTime.h"
#include "engine/Preferences.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ReferenceCanvas.h"

namespace engine {

class Scene;

namespace ui {
class EventSystem;
class SpriteCatalog;
}  // namespace ui

enum class AppNotice { Pause, Resume, FocusGained, FocusLost, Quit };

// What the platform hands the engine at the start of a frame.
struct FrameInput {
  // App time that passed since the previous frame (0 while in the background).
  double deltaSeconds = 0.0;
  std::vector<AppNotice> notices;
  // Pointer events in order, in canvas pixels.
  std::vector<PointerEvent> pointer;
  // The back key (escape on a desktop) went down.
  bool backKey = false;
  // Text typed since the previous frame and editing keys, for the focused text field.
  std::string typedText;
  std::vector<EditKeyPress> editKeys;
  // Every key that went down, also those the focused field takes as editing keys.
  std::vector<KeyPress> keys;
  // The canvas the screens are laid out on: the reference one, widened or heightened to the
  // window.
  ui::Vec2 canvasSize = ui::kReferenceSize;
  // The window must be drawn again (it was resized or uncovered).
  bool redraw = false;
  // The developer's key that shows or hides the on-screen debug log went down.
  bool debugKey = false;
};

// Facts about the device the app runs on.
struct DeviceFacts {
  std::string uniqueIdentifier = {};
  std::string appVersion = {};
  std::string persistentDataPath = {};
  // The device's language and how it writes numbers and dates.
  Culture culture = {};
};

// The window's two shapes: the phone-shaped one, and a small counter kept over other windows.
enum class WindowShape { Phone, Mini };

// The engine's view of the machine: one implementation per platform (headless, SDL).
class Platform {
 public:
  virtual ~Platform() = default;

  virtual FrameInput BeginFrame() = 0;
  // Draws the scene with the engine's pictures; called only on frames where something visible
  // changed.
  virtual void Present(Scene& scene, const ui::SpriteCatalog& sprites) = 0;

  virtual Preferences& preferences() = 0;
  virtual const DeviceFacts& device() const = 0;
  // Wall-clock time, independent of app time.
  virtual std::chrono::system_clock::time_point UtcNow() const = 0;
  // Wall-clock time as the device shows it, in its time zone.
  LocalTime LocalNow() const { return LocalTimeOf(UtcNow()); }
  // Any instant as the device's clock would show it.
  virtual LocalTime LocalTimeOf(std::chrono::system_clock::time_point instant) const {
    return SystemLocalTime(instant);
  }
  virtual Keyboard& keyboard() = 0;
  virtual AudioOutput& audio() = 0;

  virtual void SetKeepAwake(bool keepAwake) = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual void OpenUrl(std::string_view address) = 0;
  virtual void RequestQuit() = 0;
  // A platform without windows has nothing to change.
  virtual void SetWindowShape(WindowShape /*shape*/) {}
  // Catches the named keys while another window has the focus, as presses of the next frames;
  // an empty list stops. Returns why the platform cannot, or nothing when it does.
  virtual std::optional<std::string> CatchKeysElsewhere(const std::vector<std::string>& keys) {
    if (keys.empty()) return std::nullopt;
    return std::string("there are no other windows here");
  }
  // Keeps a band of this many canvas pixels at the bottom of the window besides the reference
  // canvas (0: none), so that the screens keep their whole height above a banner.
  virtual void SetReservedBottom(float /*canvasPixels*/) {}
  // The system clipboard's text, shared with the device's other programs.
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(std::string_view text) = 0;
  // A text field has the focus: the platform raises its text entry (the phone's keyboard).
  virtual void SetTextInputActive(bool /*active*/) {}
  // The engine running on this platform hands over the scene and the focus that the platform's
  // own overlays use; both are null again once that engine ends.
  virtual void AttachEngine(Scene* /*scene*/, ui::EventSystem* /*events*/) {}
  // An outside effect of a platform service, as one line ("ad interstitial show"); only a
  // platform that records its effects keeps it.
  virtual void ReportEffect(std::string_view /*line*/) {}
  // Ends a wait for input early; safe from any thread.
  virtual void Wake() {}
};

}  // namespace engine
