#include "automation/LaunchOptions.h"

#include <cstdio>

namespace glint {

namespace {

std::optional<StartClock> ParseStartClock(const std::string& text) {
  StartClock clock;
  char tail = 0;
  const int read = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &clock.year, &clock.month,
                               &clock.day, &clock.hour, &clock.minute, &clock.second, &tail);
  if (read != 6 || text.size() != 19) return std::nullopt;
  if (clock.month < 1 || clock.month > 12 || clock.day < 1 || clock.day > 31 || clock.hour > 23 ||
      clock.minute > 59 || clock.second > 59 || clock.hour < 0 || clock.minute < 0 ||
      clock.second < 0)
    return std::nullopt;
  return clock;
}

}  // namespace

const char* LaunchUsage() {
  return "usage: glint [--headless] [--data-dir DIR] [--script FILE] [--device-language NAME]\n"
         "             [--device-id ID] [--now YYYY-MM-DDTHH:MM:SS] [--log]\n"
         "             [--backend embedded|offline|URL] [--window WIDTHxHEIGHT]\n";
}

std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& arguments,
                                                std::string& error) {
  LaunchOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--headless") {
      options.headless = true;
      continue;
    }
    if (option == "--log") {
      options.log = true;
      continue;
    }
    if (i + 1 >= arguments.size()) {
      error = option.starts_with("--") ? option + " needs a value" : "unknown argument " + option;
      return std::nullopt;
    }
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
      options.backend = value;
    } else if (option == "--window") {
      char tail = 0;
      if (std::sscanf(value.c_str(), "%dx%d%c", &options.windowWidth, &options.windowHeight,
                      &tail) != 2 ||
          options.windowWidth < 100 || options.windowHeight < 100) {
        error = "--window takes WIDTHxHEIGHT in pixels, not " + value;
        return std::nullopt;
      }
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
  return options;
}

}  // namespace glint
