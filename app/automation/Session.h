#pragma once

#include <functional>
#include <optional>
#include <string>

#include "App.h"
#include "automation/LaunchOptions.h"
#include "engine/Automation.h"
#include "engine/ImmediateWindow.h"

namespace glint {

// Runs the app on a platform: the options' script when there is one, otherwise the frame
// loop until the app quits, sleeping between frames (told how long the engine has nothing to
// do). `startNotice` is the language-table text of a notice the user sees from the start.
// The backend console is added on `consoleWindow` when one is given. A script's run quits, saving,
// once `quitAsked` answers true. Returns the process exit code.
int RunSession(engine::Platform& platform, engine::Automation& automation,
               engine::ImmediateWindow* consoleWindow, const LaunchOptions& options,
               const std::optional<std::string>& startNotice,
               const std::function<void(double secondsUntilDue)>& waitForNextFrame,
               std::function<bool()> quitAsked = {});

}  // namespace glint
