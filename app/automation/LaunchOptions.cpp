/*
 * Reads the command line in one pass from left to right into a LaunchOptions. Options that stand
 * alone are handled first in each round, and whatever remains takes the next argument as its
 * value. Rules about combinations are checked after the loop, so they hold in whatever order the
 * options were given. The first problem ends the parse with an empty result and its reason in
 * `error`.
 */
#include "automation/LaunchOptions.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace glint {

namespace {

// A 'd' stands for one digit and every other character for itself, 19 characters in all.
constexpr std::string_view kStartClockShape = "dddd-dd-ddTdd:dd:dd";

// Checks the shape first and the calendar second. "2024-1-05T10:00:00" fails on its length, and
// "2024/01/05T10:00:00" fails at the first slash.
std::optional<StartClock> ParseStartClock(const std::string& text) {
  if (text.size() != kStartClockShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kStartClockShape[i] == 'd' ? !digit : text[i] != kStartClockShape[i]) return std::nullopt;
  }
  StartClock clock;
  // The shape check has already proved that all six numbers are there, so the count sscanf returns
  // needs no test.
  std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &clock.year, &clock.month, &clock.day,
              &clock.hour, &clock.minute, &clock.second);
  // A day the calendar does not have, such as 31 February, is refused rather than rolled on.
  const std::chrono::year_month_day date{std::chrono::year(clock.year),
                                         std::chrono::month(static_cast<unsigned>(clock.month)),
                                         std::chrono::day(static_cast<unsigned>(clock.day))};
  // ok() covers the month and the length of that month: 2024-02-29 passes and 2023-02-29 does not.
  // The time needs upper limits only, because the shape leaves no room for a minus sign.
  if (!date.ok() || clock.hour > 23 || clock.minute > 59 || clock.second > 59) return std::nullopt;
  return clock;
}

// A load slower than this is no network's answer but a hang.
constexpr float kLongestAdLatency = 60.0f;

// A number from 0 to `most`, written whole.
bool ParseFraction(const std::string& text, float& value, float most = 1.0f) {
  char* end = nullptr;
  const float parsed = std::strtof(text.c_str(), &end);
  // The range test is written as a negation so that "nan" is refused too, since it fails every
  // comparison. For "0.5x" strtof stops before the x, so `end` falls short of the end of the text.
  // On failure `value` keeps what it held.
  if (text.empty() || end != text.c_str() + text.size() || !(parsed >= 0.0f && parsed <= most))
    return false;
  value = parsed;
  return true;
}

}  // namespace

// Nothing ties this text to ParseLaunchOptions, so an option added or changed there has to be
// changed here by hand.
const char* LaunchUsage() {
  return "usage: glint [--headless] [--data-dir DIR] [--script FILE] [--device-language NAME]\n"
         "             [--device-id ID] [--now YYYY-MM-DDTHH:MM:SS] [--log]\n"
         "             [--backend embedded|offline|URL] [--window WIDTHxHEIGHT]\n"
         "             [--no-analytics] [--ad-fill-rate 0..1] [--ad-latency SECONDS]\n"
         "             [--console] [--mini]\n"
         "       glint --help | --version\n"
         "       glint [--data-dir DIR] --export FILE.json|FILE.csv\n"
         "       glint [--data-dir DIR] --import FILE.json [--yes]\n"
         "       glint [--data-dir DIR] --restore FILE [--yes]\n";
}

std::string LaunchVersion() { return std::string("glint ") + GLINT_VERSION; }

// An option with a value that is given twice keeps the last one.
std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& arguments,
                                                std::string& error) {
  LaunchOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // As every command-line program does: asked for help, nothing else on the line matters.
    if (option == "--help" || option == "-h") {
      // Only what stood before this option has been read, so an error further left is still
      // reported instead of the help.
      options.help = true;
      return options;
    }
    if (option == "--version") {
      options.version = true;
      return options;
    }
    if (option == "--headless") {
      options.headless = true;
      continue;
    }
    if (option == "--log") {
      options.log = true;
      continue;
    }
    if (option == "--no-analytics") {
      options.noAnalytics = true;
      continue;
    }
    if (option == "--yes") {
      options.yes = true;
      continue;
    }
    if (option == "--mini") {
      options.mini = true;
      continue;
    }
    if (option == "--console") {
      options.console = true;
      continue;
    }
    // All options without a value have been dealt with above, so from here on a following argument
    // is required.
    if (i + 1 >= arguments.size()) {
      error = option.starts_with("--") ? option + " needs a value" : "unknown argument " + option;
      return std::nullopt;
    }
    // Steps past the value so that the loop does not read it as an option. It is taken whatever it
    // looks like: `--script --log` names a script file called "--log".
    const std::string& value = arguments[++i];
    if (option == "--data-dir") {
      options.dataDir = value;
    } else if (option == "--script") {
      options.script = value;
    } else if (option == "--device-language") {
      options.deviceLanguage = value;
    } else if (option == "--device-id") {
      options.deviceId = value;
    } else if (option == "--backend") {
      const auto backend = service_client::ParseBackendChoice(value);
      if (!backend) {
        error = "--backend takes embedded, offline or an http(s):// address, not " + value;
        return std::nullopt;
      }
      options.backend = *backend;
    } else if (option == "--window") {
      // Catches anything after the height: "540x960" converts two items, while "540x960px"
      // converts a third and is refused.
      char tail = 0;
      if (std::sscanf(value.c_str(), "%dx%d%c", &options.windowWidth, &options.windowHeight,
                      &tail) != 2 ||
          options.windowWidth < 100 || options.windowHeight < 100) {
        error = "--window takes WIDTHxHEIGHT in pixels, not " + value;
        return std::nullopt;
      }
    } else if (option == "--ad-fill-rate") {
      // The option's own field is passed in, so the default share stays until a valid number
      // replaces it.
      if (!ParseFraction(value, options.adFillRate)) {
        error = "--ad-fill-rate takes a share from 0 to 1, not " + value;
        return std::nullopt;
      }
    } else if (option == "--ad-latency") {
      if (!ParseFraction(value, options.adLatency, kLongestAdLatency)) {
        error = "--ad-latency takes seconds from 0 to 60, not " + value;
        return std::nullopt;
      }
    } else if (option == "--export") {
      options.exportFile = value;
    } else if (option == "--import") {
      options.importFile = value;
    } else if (option == "--restore") {
      options.restoreFile = value;
    } else if (option == "--now") {
      options.now = ParseStartClock(value);
      if (!options.now) {
        error = "--now takes YYYY-MM-DDTHH:MM:SS, not " + value;
        return std::nullopt;
      }
    } else {
      error = "unknown option " + option;
      return std::nullopt;
    }
  }
  // Each of the three runs in place of the app, so they are counted to allow one at most.
  const int commands = int{options.exportFile.has_value()} + int{options.importFile.has_value()} +
                       int{options.restoreFile.has_value()};
  if (commands > 1) {
    error = "--export, --import and --restore run one at a time";
    return std::nullopt;
  }
  if (commands > 0 && options.script) {
    error = "--export, --import and --restore run without a script";
    return std::nullopt;
  }
  return options;
}

}  // namespace glint
