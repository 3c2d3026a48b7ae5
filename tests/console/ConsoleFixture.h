#pragma once

#include <algorithm>
#include <string>

#include "FacadeFixture.h"
#include "HeadlessImmediateWindow.h"
#include "console/HalvethServerGUI.h"

namespace glint::test {

// The backend console in a scene, on a screenless ImGui, over the facade bound to a
// recording transport; driven by its controls' names as a script drives it.
class ConsoleFixture : public FacadeFixture {
 protected:
  // Frames that carry a press through to what it shows: the press, its answer, the redraw.
  static constexpr int kFramesPerAction = 3;

  void RunFrames(int count = kFramesPerAction) {
    for (int i = 0; i < count; ++i) engine_.RunFrame();
  }
  void Press(const std::string& label) {
    console_.controls().QueuePress(label);
    RunFrames();
    EXPECT_TRUE(console_.controls().TakeUntaken().empty()) << "no control " << label;
  }
  void Fill(const std::string& field, const std::string& text) {
    console_.controls().QueueFill(field, text);
    RunFrames();
    EXPECT_TRUE(console_.controls().TakeUntaken().empty()) << "no field " << field;
  }
  long Count(const std::string& text) const {
    const auto& shown = console_.controls().shownTexts();
    return std::count(shown.begin(), shown.end(), text);
  }
  bool Shows(const std::string& text) const { return Count(text) > 0; }

  HeadlessImmediateWindow window_;
  HalvethServerGUI& console_ =
      engine_.scene().CreateObject(kConsoleName).AddComponent<HalvethServerGUI>(window_);
};

}  // namespace glint::test
