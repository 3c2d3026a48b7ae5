#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <utility>

namespace engine {
class Automation;
class GameObject;
}  // namespace engine

namespace glint {

class App;

// Runs a UI script, one command a line, against a live app. Exit codes: 0 when the script ran
// through, 1 on a failed expect, 2 on a script error. When `quitAsked` answers true, between
// commands or while one waits, the app quits as a closed session does, saving, and the run ends
// with 0.
class ScriptRunner {
 public:
  ScriptRunner(App& app, engine::Automation& automation, std::ostream& out, std::ostream& err,
               std::function<bool()> quitAsked = {})
      : app_(app),
        automation_(automation),
        out_(out),
        err_(err),
        quitAsked_(std::move(quitAsked)) {}

  int Run(std::istream& script);

  static constexpr int kRanThrough = 0;
  static constexpr int kExpectFailed = 1;
  static constexpr int kScriptError = 2;

 private:
  enum class Outcome { Continue, Quit, ExpectFailed, Error };

  Outcome Execute(const std::string& command, const std::string& rest);
  Outcome Frames(const std::string& rest);
  Outcome Wait(const std::string& rest);
  Outcome Tap(const std::string& rest);
  Outcome Drag(const std::string& rest);
  Outcome Type(const std::string& rest);
  Outcome Keyboard(const std::string& rest);
  Outcome Key(const std::string& rest);
  Outcome Pause(const std::string& rest);
  Outcome Quit();
  Outcome Dump(const std::string& rest);
  Outcome Expect(const std::string& rest);
  Outcome Until(const std::string& rest);
  Outcome Screenshot(const std::string& rest);
  Outcome Ad(const std::string& rest);
  Outcome Console(const std::string& rest);

  // The shown control of that name, or null after reporting the error.
  engine::GameObject* Control(const std::string& name);
  Outcome Fail(const std::string& message);
  bool QuitAsked() const { return quitAsked_ && quitAsked_(); }

  App& app_;
  engine::Automation& automation_;
  std::ostream& out_;
  std::ostream& err_;
  std::function<bool()> quitAsked_;
  int line_ = 0;
  std::string failure_;
};

}  // namespace glint
