/*
 * Runs short scripts through the script runner on a fresh headless app and checks the exit code
 * and the error text. A script that cannot be understood, an expectation that fails and a full run
 * each have their own exit code, and errors name the script line they come from.
 */
#include "automation/ScriptRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "App.h"
#include "headless/HeadlessAutomation.h"
#include "headless/HeadlessPlatform.h"

namespace {

using glint::ScriptRunner;
using ::testing::HasSubstr;

struct Outcome {
  int exitCode;
  std::string errors;
};

// One script run on a fresh app without a window.
Outcome RunScript(const std::string& script) {
  // The order matters: the automation and the app both refer to the platform, so it is made first
  // and destroyed last.
  headless::HeadlessPlatform platform;
  headless::HeadlessAutomation automation(platform);
  glint::App app(platform);
  std::istringstream lines(script);
  std::ostringstream out;
  std::ostringstream errors;
  const int exitCode = ScriptRunner(app, automation, out, errors).Run(lines);
  return {exitCode, errors.str()};
}

TEST(ScriptRunnerTest, WaitAndPauseRefuseSecondsThatNeverEndOrThatTheClockCannotCount) {
  struct Case {
    const char* line;
    const char* error;
  };
  // The last case is finite but too large: 9223372036 is the number of whole seconds that fits in
  // a signed 64-bit count of nanoseconds.
  for (const Case& c : {
           Case{"wait inf", "wait takes a finite number of seconds"},
           Case{"wait nan", "wait takes a finite number of seconds"},
           Case{"wait -1", "wait takes a finite number of seconds"},
           Case{"pause infinity", "pause takes a finite number of seconds"},
           Case{"pause -nan", "pause takes a finite number of seconds"},
           Case{"pause 1e300", "pause takes at most 9223372036 seconds"},
       }) {
    const Outcome outcome = RunScript(std::string(c.line) + "\n");
    EXPECT_EQ(outcome.exitCode, ScriptRunner::kScriptError) << c.line;
    EXPECT_THAT(outcome.errors, HasSubstr(std::string("line 1: ") + c.error)) << c.line;
  }
}

TEST(ScriptRunnerTest, AKeyIsAKeyOfTheKeyboardOrTheBackKey) {
  // Refused are a missing name, a modifier with no key after it, the same modifier twice, a
  // function key past the known ones, and "super" as a modifier.
  for (const char* line :
       {"key", "key escape", "key ctrl+", "key ctrl+ctrl+z", "key f25", "key zz", "key super+z"}) {
    const Outcome outcome = RunScript(std::string(line) + "\n");
    EXPECT_EQ(outcome.exitCode, ScriptRunner::kScriptError) << line;
    EXPECT_THAT(outcome.errors, HasSubstr("line 1: no key is named")) << line;
  }
  // Case, the order of modifiers and spaces around "+" do not matter. Since "+" joins the parts,
  // the key itself is written "plus".
  for (const char* line : {"key back", "key space", "key Ctrl+Shift+Z", "key shift + ctrl + z",
                           "key f12", "key 7", "key plus", "key enter"})
    EXPECT_EQ(RunScript(std::string(line) + "\n").exitCode, ScriptRunner::kRanThrough) << line;
}

TEST(ScriptRunnerTest, UntilWaitsForAControlAndItsTextOrFailsAsAnExpectOnceItsTimeIsUp) {
  struct Case {
    const char* script;
    int exitCode;
    const char* error;
  };
  for (const Case& c : {
           // The privacy panel comes up in the first frame.
           Case{"until 10 AcceptPrivacyPolicy\n", ScriptRunner::kRanThrough, ""},
           Case{"until 0.2 NoSuchControl\n", ScriptRunner::kExpectFailed,
                "line 1: until NoSuchControl: not shown after 0.2 s"},
           Case{"until 10 AcceptPrivacyPolicy\nuntil 0.2 Loading Nothing\n",
                ScriptRunner::kExpectFailed,
                "line 2: until Loading: shows \"Loading...\" after 0.2 s"},
           Case{"until soon Loading\n", ScriptRunner::kScriptError,
                "line 1: until takes seconds, a control's name and maybe its text"},
       }) {
    const Outcome outcome = RunScript(c.script);
    EXPECT_EQ(outcome.exitCode, c.exitCode) << c.script;
    // For the script that runs through, the expected error is empty and matches anything, so there
    // only the exit code decides.
    EXPECT_THAT(outcome.errors, HasSubstr(c.error)) << c.script;
  }
}

}  // namespace
