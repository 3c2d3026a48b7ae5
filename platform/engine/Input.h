#pragma once

#include <vector>

#include "engine/InputEvents.h"

namespace engine {

struct FrameInput;

// The input of the current frame, as components read it in their updates.
class Input {
 public:
  void BeginFrame(const FrameInput& input);

  // The back key (escape on a desktop) went down in this frame and no text field took it.
  bool backKeyDown() const { return backKeyDown_; }
  void ConsumeBackKey() { backKeyDown_ = false; }
  // The developer's key for the on-screen debug log went down in this frame.
  bool debugKeyDown() const { return debugKeyDown_; }
  // The keys that went down in this frame while no text was being typed.
  const std::vector<KeyPress>& keys() const { return keys_; }
  void ConsumeKeys() { keys_.clear(); }

 private:
  bool backKeyDown_ = false;
  bool debugKeyDown_ = false;
  std::vector<KeyPress> keys_;
};

}  // namespace engine
