#pragma once

namespace engine {

// The fonts of an immediate-mode window's atlas, at these positions.
enum class ImmediateFont { Regular = 0, Bold = 1, Small = 2 };

// The platform's immediate-mode debug window over the scene (Dear ImGui): controls are drawn
// and read back between BeginFrame and EndFrame, on the main thread.
class ImmediateWindow {
 public:
  virtual ~ImmediateWindow() = default;

  // Starts a frame of controls when one is due: input reached the window since the last
  // frames, or `changed` says what the controls show has changed. False while the window is
  // hidden or nothing is due; no control may be drawn then.
  virtual bool BeginFrame(bool changed) = 0;
  // Ends the frame begun above; what it drew shows from the next present.
  virtual void EndFrame() = 0;
};

}  // namespace engine
