/*
 * Runs one app session from start to exit code, in one of two modes. With a script, a ScriptRunner
 * drives the app and its result becomes the exit code; without one, a loop alternates frames and
 * waits until the engine has quit. Both modes share the setup before that: the launch options
 * become app options, the app is built, its log is subscribed to, and the console object is added
 * when a window was given.
 */
#include "automation/Session.h"

#include <fstream>
#include <iostream>

#include "automation/ScriptRunner.h"
#include "console/HalvethServerGUI.h"
#include "content/ContentError.h"

namespace glint {

namespace {

// Any fixed value: a script's run must repeat exactly, sounds included.
constexpr std::uint32_t kScriptSeed = 1;

// With --log every line goes to standard output; otherwise only problems, to standard error.
engine::Subscription PrintLog(engine::Log& log, bool everyLine) {
  // Info lines are dropped unless everyLine is set. std::endl flushes, so each line is out before
  // the app goes on.
  return log.onMessage.Subscribe([everyLine](engine::LogLevel level, const std::string& text) {
    const std::string line = "log " + std::string(engine::LogLevelName(level)) + " " + text;
    if (everyLine)
      std::cout << line << std::endl;
    else if (level != engine::LogLevel::Info)
      std::cerr << line << std::endl;
  });
}

}  // namespace

int RunSession(engine::Platform& platform, engine::Automation& automation,
               engine::ImmediateWindow* consoleWindow, const LaunchOptions& options,
               const std::optional<std::string>& startNotice,
               const std::function<void(double secondsUntilDue)>& waitForNextFrame,
               std::function<bool()> quitAsked) {
  std::ifstream script;
  // Opened before the app is built, so an unreadable script ends the run with 2 and starts
  // nothing.
  if (options.script) {
    script.open(*options.script);
    if (!script) {
      std::cerr << "glint: the script " << options.script->string() << " can't be read\n";
      return ScriptRunner::kScriptError;
    }
  }
  try {
    AppOptions appOptions;
    if (options.script) appOptions.randomSeed = kScriptSeed;
    appOptions.startNotice = startNotice;
    appOptions.adSettings = {.fillRate = options.adFillRate, .latencySeconds = options.adLatency};
    if (options.noAnalytics) appOptions.analytics = analytics::Reporting::Off;
    appOptions.backend = options.backend;
    appOptions.startMini = options.mini;
    App app(platform, appOptions);
    // Declared after app on purpose: locals are destroyed in reverse order, so the subscription
    // goes before the log it listens to.
    const engine::Subscription log = PrintLog(app.engine().log(), options.log);
    if (consoleWindow != nullptr)
      app.engine()
          .scene()
          .CreateObject(kConsoleName)
          .AddComponent<HalvethServerGUI>(*consoleWindow);
    if (options.script)
      return ScriptRunner(app, automation, std::cout, std::cerr, std::move(quitAsked)).Run(script);
    while (!app.engine().hasQuit()) {
      app.RunFrame();
      waitForNextFrame(app.engine().SecondsUntilDue());
    }
  } catch (const ContentError& error) {
    // This shares exit code 1 with a failed expect; the line on standard error tells them apart.
    std::cerr << "glint: " << error.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace glint
