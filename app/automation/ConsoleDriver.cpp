/*
 * Carries out one scripted console command by finding the console's object in the scene and
 * working through its controls. Presses and typed text are queued and take effect in the frames
 * that Run then drives, while expectations poll the shown texts and keep the app running between
 * looks. Frames are run from here, so Run must not be called from inside one.
 */
#include "automation/ConsoleDriver.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <thread>

#include "App.h"
#include "console/HalvethServerGUI.h"
#include "engine/GameObject.h"

namespace glint {

namespace {

// Answers over the network take real time, which scripted frames do not wait for.
constexpr auto kLongestAnswer = std::chrono::seconds(10);
constexpr auto kPollInterval = std::chrono::milliseconds(5);

// Splits at the first space only, so the remainder keeps its own spaces: "fill statName 10 20"
// gives "fill" and "statName 10 20", and a second split gives "statName" and "10 20". Without a
// space the remainder is empty.
std::pair<std::string, std::string> SplitFirst(const std::string& text) {
  const std::size_t space = text.find(' ');
  if (space == std::string::npos) return {text, {}};
  return {text.substr(0, space), text.substr(space + 1)};
}

// Compares whole texts, so "Connected" does not match a shown "Connected: 2".
bool Shows(const ConsoleControls& controls, const std::string& text) {
  const auto& shown = controls.shownTexts();
  return std::find(shown.begin(), shown.end(), text) != shown.end();
}

}  // namespace

ConsoleDriver::Result ConsoleDriver::Run(const std::string& command, std::string& failure) {
  engine::GameObject* object = app_.engine().scene().Find(kConsoleName);
  HalvethServerGUI* console =
      object != nullptr ? object->GetComponent<HalvethServerGUI>() : nullptr;
  if (console == nullptr) {
    failure = "the app has no backend console (launch it with --console)";
    return Result::Error;
  }
  ConsoleControls& controls = console->controls();
  const auto [verb, rest] = SplitFirst(command);

  if (verb == "press" || verb == "fill") {
    if (verb == "press") {
      controls.QueuePress(rest);
    } else {
      const auto [field, text] = SplitFirst(rest);
      controls.QueueFill(field, text);
    }
    app_.RunFrame();
    // Asked only after a frame has run, since that frame is the queued action's chance to reach
    // its control. What is still untaken then is reported by the first name.
    if (const auto untaken = controls.TakeUntaken(); !untaken.empty()) {
      failure = "the console shows no control \"" + untaken.front() + "\"";
      return Result::Error;
    }
    // The frame after shows what the press or the typing did, as a screenshot would see it.
    app_.RunFrame();
    return Result::Done;
  }
  if (verb == "expect" || verb == "expect-gone") {
    const bool wanted = verb == "expect";
    const auto until = std::chrono::steady_clock::now() + kLongestAnswer;
    // The texts are checked before the deadline, so one that already fits returns without a pause
    // or a frame, and the result of the last frame still counts. With 5 ms pauses in 10 seconds,
    // there are at most about 2000 rounds.
    while (Shows(controls, rest) != wanted) {
      if (std::chrono::steady_clock::now() >= until) {
        failure = "expect console: " + std::string(wanted ? "shows no" : "still shows") + " \"" +
                  rest + "\"";
        return Result::ExpectFailed;
      }
      std::this_thread::sleep_for(kPollInterval);
      app_.RunFrame();
    }
    return Result::Done;
  }
  if (verb == "dump") {
    for (const std::string& text : controls.shownTexts()) out_ << text << '\n';
    out_.flush();
    return Result::Done;
  }
  failure = "console takes press, fill, expect, expect-gone or dump, not \"" + verb + "\"";
  return Result::Error;
}

}  // namespace glint
