#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "service/BackendChoice.h"

namespace glint {

// The wall-clock start given on the command line, as the device's local date and time.
struct StartClock {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// What the command line asks for.
struct LaunchOptions {
  // Print the usage or the version to standard output and end; the rest of the line is not read.
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> script;
  std::optional<std::string> deviceLanguage;
  std::optional<std::string> deviceId;
  std::optional<StartClock> now;
  bool log = false;
  // No analytics event is kept or reported in this run.
  bool noAnalytics = false;
  // How the ad networks answer loads: the share that brings an ad, and the seconds each takes.
  float adFillRate = 1.0f;
  float adLatency = 0.5f;
  service_client::BackendChoice backend;
  // The window starts as the small counter.
  bool mini = false;
  // The backend console opens over the app at start (the real window only).
  bool console = false;
  // The window's size in pixels; a phone's portrait shape unless given.
  int windowWidth = 540;
  int windowHeight = 960;
  // Writes the data folder's chains and hunt to this file and ends, without starting the app.
  std::optional<std::filesystem::path> exportFile;
  // Adds the chains of this archive to the data folder and ends, without starting the app.
  std::optional<std::filesystem::path> importFile;
  // Puts this backup of the store back in the data folder and ends, without starting the app.
  std::optional<std::filesystem::path> restoreFile;
  // The import adds, and the restore puts back, without asking.
  bool yes = false;
};

// Reads the arguments after the program name. Empty, with the reason in `error`, when an
// option is unknown, lacks its value or has a malformed one.
std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& arguments,
                                                std::string& error);

// The usage text printed with an error and for --help.
const char* LaunchUsage();
// The program's name and version, as --version prints it.
std::string LaunchVersion();

}  // namespace glint
