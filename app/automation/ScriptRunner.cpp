/*
 * Runs a script against the app, one command a line. Run splits each line into a command and the
 * rest, and Execute hands the rest to the method for that command. Input and notices are queued in
 * automation_ and frames are then run so that the app takes them up, which is why queueing comes
 * before RunFrames. A method that fails leaves its reason in failure_ and returns an outcome; Run
 * alone prints the reason with the line number and turns the outcome into the exit code.
 */
#include "automation/ScriptRunner.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <thread>

#include "App.h"
#include "ads/AdsManager.h"
#include "ads/VideoAdsManager.h"
#include "automation/ConsoleDriver.h"
#include "automation/ControlFinder.h"
#include "automation/WidgetDump.h"
#include "engine/Automation.h"
#include "engine/KeyName.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace glint {

namespace {

// With one frame each for the press and the release, a drag takes twelve frames.
constexpr int kDragSteps = 10;
// `until` runs about this many frames a real second, so app time keeps pace with the world it
// waits for, such as a server that comes back.
constexpr auto kUntilFrameTime = std::chrono::milliseconds(33);

// Dropping '\r' lets scripts with Windows line ends run too. Text of nothing but blanks becomes
// empty.
std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

template <typename T>
bool ParseNumber(const std::string& text, T& value) {
  // from_chars skips no blanks and takes no leading plus sign, so callers trim first. Comparing
  // `end` refuses trailing text such as "5x", and a number too large for T comes back as an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// An amount of seconds: finite and not below zero, so a run always ends.
bool ParseSeconds(const std::string& text, double& seconds) {
  // from_chars also reads "inf" and "nan", so the finite test is needed besides the lower limit.
  return ParseNumber(text, seconds) && std::isfinite(seconds) && seconds >= 0.0;
}

std::string NotSeconds(const char* command, const std::string& text) {
  return std::string(command) + " takes a finite number of seconds, 0 or more, not \"" + text +
         "\"";
}

// The wall clock's whole span: a longer pause could not be counted in the clock's own unit.
constexpr double kLongestPauseSeconds = static_cast<double>(
    std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::duration::max())
        .count());

// The first word and the rest of the line after one space.
std::pair<std::string, std::string> SplitFirst(const std::string& text) {
  const std::size_t space = text.find(' ');
  if (space == std::string::npos) return {text, {}};
  // Only one space is dropped, so further ones belong to the rest: "statName  a" gives "statName"
  // and " a".
  return {text.substr(0, space), text.substr(space + 1)};
}

}  // namespace

int ScriptRunner::Run(std::istream& script) {
  std::string text;
  while (std::getline(script, text)) {
    // Looked at before each line, so a quit asked for during one command stops the script before
    // the next. Breaking out leads to the Quit below, which still lets the app close in order.
    if (QuitAsked()) break;
    // Blank lines and comments count too, so the number in a message matches the script file.
    ++line_;
    text = Trim(text);
    if (text.empty() || text.front() == '#') continue;
    const auto [command, rest] = SplitFirst(text);
    switch (Execute(command, rest)) {
      case Outcome::Continue:
        break;
      case Outcome::Quit:
        // The quit command has already closed the app, so the Quit after the loop is not needed.
        return kRanThrough;
      case Outcome::ExpectFailed:
        err_ << "line " << line_ << ": " << failure_ << '\n';
        return kExpectFailed;
      case Outcome::Error:
        err_ << "line " << line_ << ": " << failure_ << '\n';
        return kScriptError;
    }
  }
  // A script that ends leaves the app as a closed session does, with its data saved.
  Quit();
  return kRanThrough;
}

// Commands match exactly, in lower case. `rest` has no trailing blanks but may begin with some, as
// only one space was split off; commands that do not care about them trim it again.
ScriptRunner::Outcome ScriptRunner::Execute(const std::string& command, const std::string& rest) {
  if (command == "frames") return Frames(rest);
  if (command == "wait") return Wait(rest);
  if (command == "tap") return Tap(rest);
  if (command == "drag") return Drag(rest);
  if (command == "type") return Type(rest);
  if (command == "keyboard") return Keyboard(rest);
  if (command == "key") return Key(rest);
  if (command == "pause") return Pause(rest);
  if (command == "quit") return Quit();
  if (command == "dump") return Dump(rest);
  if (command == "expect") return Expect(rest);
  if (command == "until") return Until(rest);
  if (command == "screenshot") return Screenshot(rest);
  if (command == "ad") return Ad(rest);
  if (command == "console") return Console(rest);
  return Fail("unknown command \"" + command + "\"");
}

// Returns the outcome as well, so that a command can store its reason and end in one statement.
ScriptRunner::Outcome ScriptRunner::Fail(const std::string& message) {
  failure_ = message;
  return Outcome::Error;
}

engine::GameObject* ScriptRunner::Control(const std::string& name) {
  engine::GameObject* control = FindControl(app_.engine().scene(), name);
  // Only the stored reason matters here. Callers that get null return Outcome::Error directly and
  // must not call Fail again, which would replace this message.
  if (control == nullptr) Fail("no shown control named \"" + name + "\"");
  return control;
}

ScriptRunner::Outcome ScriptRunner::Frames(const std::string& rest) {
  int count = 0;
  // Zero is accepted and runs no frame.
  if (!ParseNumber(Trim(rest), count) || count < 0) return Fail("frames takes a count");
  app_.RunFrames(count);
  return Outcome::Continue;
}

ScriptRunner::Outcome ScriptRunner::Wait(const std::string& rest) {
  double seconds = 0.0;
  if (!ParseSeconds(Trim(rest), seconds)) return Fail(NotSeconds("wait", Trim(rest)));
  app_.RunFor(seconds);
  return Outcome::Continue;
}

ScriptRunner::Outcome ScriptRunner::Tap(const std::string& rest) {
  const std::string name = Trim(rest);
  engine::GameObject* control = Control(name);
  if (control == nullptr) return Outcome::Error;
  if (!IsUsable(*control)) return Fail("\"" + name + "\" can't be used now");
  engine::Engine& engine = app_.engine();
  const engine::ui::Vec2 centre = engine::ui::RectTransform::RectOf(*control).center();
  // Asks what a pointer at that spot would hit, so a tap cannot get through to a control that a
  // user could not reach.
  engine::ui::PointerTarget* reached = engine.ui().events().Raycast(engine.scene(), centre);
  // The target has to be the control itself. Even a child that takes the pointer in its place
  // counts as a cover.
  if (reached == nullptr || &reached->gameObject() != control) {
    const engine::GameObject* cover = engine.ui().events().TopmostAt(engine.scene(), centre);
    return Fail("\"" + name + "\" is covered by " + (cover ? cover->Path() : "nothing"));
  }
  // Press and release are queued together, so both are waiting when the single frame starts.
  automation_.QueuePointer(engine::PointerEvent::Kind::Down, centre);
  automation_.QueuePointer(engine::PointerEvent::Kind::Up, centre);
  app_.RunFrames(1);
  return Outcome::Continue;
}

ScriptRunner::Outcome ScriptRunner::Drag(const std::string& rest) {
  std::istringstream words(rest);
  std::string name;
  float dx = 0.0f;
  float dy = 0.0f;
  // The name is read up to the first blank, so a control with a space in its name cannot be
  // dragged. Unlike Tap, a drag does not check whether the control is usable or covered.
  if (!(words >> name >> dx >> dy)) return Fail("drag takes a name and two distances");
  engine::GameObject* control = Control(name);
  if (control == nullptr) return Outcome::Error;
  const engine::ui::Vec2 start = engine::ui::RectTransform::RectOf(*control).center();
  automation_.QueuePointer(engine::PointerEvent::Kind::Down, start);
  // The press gets a frame of its own before the first move is queued.
  app_.RunFrames(1);
  for (int step = 1; step <= kDragSteps; ++step) {
    // Each position is worked out from the start and not from the one before, so rounding does not
    // add up. With dx = 50 the moves land at 5, 10 and so on up to 50, where the release follows.
    const float part = static_cast<float>(step) / kDragSteps;
    automation_.QueuePointer(engine::PointerEvent::Kind::Move,
                             {start.x + dx * part, start.y + dy * part});
    app_.RunFrames(1);
  }
  automation_.QueuePointer(engine::PointerEvent::Kind::Up, {start.x + dx, start.y + dy});
  app_.RunFrames(1);
  return Outcome::Continue;
}

ScriptRunner::Outcome ScriptRunner::Type(const std::string& rest) {
  // The text is not trimmed at its start, and without any text the field is submitted empty.
  const auto [name, text] = SplitFirst(rest);
  engine::GameObject* control = Control(name);
  if (control == nullptr) return Outcome::Error;
  auto* field = control->GetComponent<engine::ui::InputField>();
  if (field == nullptr) return Fail("\"" + name + "\" is not an input field");
  if (!field->IsInteractable()) return Fail("\"" + name + "\" can't be used now");
  // Hands the text straight to the field, with no pointer or key events. No frame is run here,
  // unlike in Tap and Key.
  field->SubmitText(text);
  return Outcome::Continue;
}

ScriptRunner::Outcome ScriptRunner::Keyboard(const std::string& rest) {
  // The word "cancel" closes the keyboard, so it cannot be entered as text with this command.
  const bool answered =
      rest == "cancel" ? automation_.CancelKeyboard() : automation_.ConfirmKeyboard(rest);
  if (!answered) return Fail("no on-screen keyboard is open");
  app_.RunFrames(1);
  return Outcome::Continue;
}

ScriptRunner::Outcome ScriptRunner::Key(const std::string& rest) {
  const std::string name = Trim(rest);
  // The phone's back key is no key of a desktop keyboard.
  if (name == "back") {
    automation_.QueueBackKey();
  } else if (const std::optional<std::string> key = engine::CanonicalKeyName(name)) {
    automation_.QueueKey({*key});
  } else {
    return Fail("no key is named \"" + name + "\"");
  }
  app_.RunFrames(1);
  return Outcome::Continue;
}

ScriptRunner::Outcome ScriptRunner::Pause(const std::string& rest) {
  double seconds = 0.0;
  if (!ParseSeconds(Trim(rest), seconds)) return Fail(NotSeconds("pause", Trim(rest)));
  // Checked before anything is queued, so a refused pause leaves the app running. It also keeps
  // the conversion to microseconds below within range.
  if (seconds > kLongestPauseSeconds)
    return Fail("pause takes at most " +
                std::to_string(static_cast<long long>(kLongestPauseSeconds)) + " seconds, not " +
                Trim(rest));
  // The pause is taken up in a frame of its own before the wall clock moves, and the resume in
  // another after it. Queued together, they would leave no time between them for the app to
  // notice.
  automation_.QueueNotice(engine::AppNotice::Pause);
  app_.RunFrames(1);
  // Parts below a microsecond are cut off: 1.5 seconds becomes 1500000.
  automation_.AdvanceWallClock(std::chrono::microseconds(static_cast<long long>(seconds * 1e6)));
  automation_.QueueNotice(engine::AppNotice::Resume);
  app_.RunFrames(1);
  return Outcome::Continue;
}

ScriptRunner::Outcome ScriptRunner::Quit() {
  // An app that has already quit gets no second notice, so this can be called at the end of a
  // script whatever happened before.
  if (!app_.engine().hasQuit()) {
    automation_.QueueNotice(engine::AppNotice::Quit);
    app_.engine().RunFrame();
  }
  return Outcome::Quit;
}

ScriptRunner::Outcome ScriptRunner::Dump(const std::string& rest) {
  const std::string name = Trim(rest);
  const engine::GameObject* top = &app_.engine().scene().root();
  // The assignment happens only when a name is given; without one the dump starts at the scene's
  // root.
  if (!name.empty() && (top = Control(name)) == nullptr) return Outcome::Error;
  for (const std::string& line : DumpWidgets(*top)) out_ << line << '\n';
  // Whoever reads the output gets the dump now and not when the script ends.
  out_.flush();
  return Outcome::Continue;
}

ScriptRunner::Outcome ScriptRunner::Expect(const std::string& rest) {
  const auto [name, expected] = SplitFirst(rest);
  engine::GameObject* control = Control(name);
  if (control == nullptr) return Outcome::Error;
  const std::optional<std::string> shown = ShownText(*control);
  // A control without any text is an error in the script, while a different text is a failed
  // expectation. Run returns different exit codes for the two.
  if (!shown) return Fail("\"" + name + "\" shows no text");
  if (*shown == expected) return Outcome::Continue;
  failure_ = "expect " + name + ": shows \"" + *shown + "\", not \"" + expected + "\"";
  return Outcome::ExpectFailed;
}

// `until SECONDS NAME [TEXT]`: runs frames at the pace of a real clock until a control of
// that name shows, with that text when one is given; fails as an expect does once SECONDS of
// real time have passed.
ScriptRunner::Outcome ScriptRunner::Until(const std::string& rest) {
  // `until 5 chain1 12 steps` splits into "5", "chain1" and "12 steps", so the expected text may
  // contain spaces.
  const auto [secondsText, target] = SplitFirst(Trim(rest));
  const auto [name, expected] = SplitFirst(target);
  double seconds = 0.0;
  if (!ParseSeconds(secondsText, seconds) || name.empty())
    return Fail("until takes seconds, a control's name and maybe its text, not \"" + rest + "\"");
  // Measured on the steady clock, so that a change of the system's time neither shortens nor
  // prolongs the wait.
  const auto giveUp = std::chrono::steady_clock::now() +
                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                          std::chrono::duration<double>(seconds));
  for (;;) {
    // Searched again in every round, as a frame may show, hide or replace the control. Control is
    // not used because a missing one is no error yet.
    engine::GameObject* control = FindControl(app_.engine().scene(), name);
    const std::optional<std::string> shown =
        control != nullptr ? ShownText(*control) : std::nullopt;
    // Tested before the deadline, so `until 0` still gets one look. A control that shows no text
    // never equals an expected one.
    if (control != nullptr && (expected.empty() || shown == expected)) return Outcome::Continue;
    // A quit asked for while waiting ends the script as the quit command does, not as a failed
    // expectation.
    if (QuitAsked()) return Quit();
    if (std::chrono::steady_clock::now() >= giveUp || app_.engine().hasQuit()) {
      failure_ = "until " + name + ": " +
                 (control == nullptr ? "not shown" : "shows \"" + shown.value_or("") + "\"") +
                 " after " + secondsText + " s";
      return Outcome::ExpectFailed;
    }
    app_.RunFrames(1);
    // The sleep comes on top of the time the frame itself takes, so five seconds allow at most
    // about 150 rounds.
    std::this_thread::sleep_for(kUntilFrameTime);
  }
}

ScriptRunner::Outcome ScriptRunner::Screenshot(const std::string& rest) {
  const std::string file = Trim(rest);
  if (file.empty()) return Fail("screenshot takes a file name");
  // Takes the scene as the last frame left it; no frame is run first.
  if (!automation_.SaveScreenshot(app_.engine().scene(), app_.engine().ui().sprites(), file))
    return Fail("the screenshot " + file + " could not be saved");
  return Outcome::Continue;
}

// No screen asks for these ads, so scripts ask for them to see them. A rewarded video asked
// for before one has loaded starts its load; asking again once loaded shows it.
ScriptRunner::Outcome ScriptRunner::Ad(const std::string& rest) {
  const std::string kind = Trim(rest);
  AdsManager* ads = AdsManager::Instance();
  VideoAdsManager* videos = VideoAdsManager::Instance();
  if (ads == nullptr || videos == nullptr) return Fail("the app has no ad managers");
  if (kind == "banner") {
    ads->RequestBanner();
  } else if (kind == "rewarded") {
    // Subscribes only while no rewarded video exists, so asking again does not subscribe a second
    // time.
    if (ads->rewardBasedVideo == nullptr) ads->RewardVideoEventsSubscription();
    ads->ShowRewardBasedVideo({}, "script");
  } else if (kind == "video") {
    // This placement reports whether it could start, so the script stops with an error when it
    // could not.
    if (!videos->RewardVideo({}, {}, "script")) return Fail("the video placement is not ready");
  } else {
    return Fail("ad takes banner, rewarded or video, not \"" + kind + "\"");
  }
  return Outcome::Continue;
}

ScriptRunner::Outcome ScriptRunner::Console(const std::string& rest) {
  // The driver writes its reason straight into failure_, where Run looks for it, so nothing is
  // copied here. It holds only references and can be made anew for each command.
  switch (ConsoleDriver(app_, out_).Run(Trim(rest), failure_)) {
    case ConsoleDriver::Result::Done:
      return Outcome::Continue;
    case ConsoleDriver::Result::ExpectFailed:
      return Outcome::ExpectFailed;
    case ConsoleDriver::Result::Error:
      return Outcome::Error;
  }
  return Outcome::Error;
}

}  // namespace glint
