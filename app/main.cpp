#include <iostream>

#include "automation/ArchiveCommand.h"
#include "automation/DeviceSetup.h"
#include "automation/LaunchOptions.h"
#include "automation/NestedDataFolder.h"
#include "automation/RestoreCommand.h"
#include "automation/Session.h"
#include "content/ContentFolder.h"
#include "headless/HeadlessAutomation.h"
#include "headless/HeadlessPlatform.h"
#include "screens/Theme.h"
#include "sdl/QuitSignals.h"
#include "sdl/WindowPlatform.h"

// Picks the platform: the real window by default, the headless one with --headless (for the
// UI automation driver and the end-to-end tests).
int main(int argc, char** argv) {
  std::string error;
  const auto options =
      glint::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "glint: " << error << '\n' << glint::LaunchUsage();
    return 2;
  }
  if (options->help) {
    std::cout << glint::LaunchUsage();
    return 0;
  }
  if (options->version) {
    std::cout << glint::LaunchVersion() << '\n';
    return 0;
  }

  // The headless clock runs in UTC; the window's is the machine's own.
  std::optional<std::chrono::system_clock::time_point> start;
  if (options->now) {
    start = glint::StartClockTime(
        *options->now, options->headless ? glint::ClockZone::Utc : glint::ClockZone::Local);
    if (!start) {
      std::cerr << "glint: --now gives a time the clock cannot hold\n" << glint::LaunchUsage();
      return 2;
    }
  }

  if (options->exportFile || options->importFile)
    return glint::RunArchiveCommand(*options, options->dataDir.value_or(sdl::DefaultDataFolder()));
  if (options->restoreFile)
    return glint::RunRestoreCommand(*options, options->dataDir.value_or(sdl::DefaultDataFolder()));

  if (options->headless) {
    if (options->console) {
      std::cerr << "glint: --console needs the window: the headless platform has no "
                   "immediate-mode window to draw it on\n"
                << glint::LaunchUsage();
      return 2;
    }
    if (!options->script) {
      std::cerr << "glint: --headless needs --script\n" << glint::LaunchUsage();
      return 2;
    }
    const std::filesystem::path dataFolder = options->dataDir.value_or("");
    // A run without a data folder keeps nothing and so shares nothing.
    const std::optional<glint::DataFolderHold> hold =
        dataFolder.empty() ? glint::DataFolderHold{} : glint::HoldDataFolder(dataFolder);
    if (!hold) return glint::kDataFolderInUse;
    glint::RunPreferences preferences = glint::OpenPreferences(dataFolder, *hold);
    headless::HeadlessPlatform platform(std::move(preferences.store));
    platform.deviceFacts() = glint::BuildDeviceFacts(*options, dataFolder, {});
    if (start) platform.SetUtcNow(*start);
    const engine::Subscription effects = platform.onEffect.Subscribe(
        [](const std::string& line) { std::cout << line << std::endl; });
    headless::HeadlessAutomation automation(platform);
    // A terminated or hung-up run ends as a quit does, with its data saved.
    sdl::InstallQuitSignals();
    return glint::RunSession(
        platform, automation, nullptr, *options, preferences.notice, [](double) {},
        sdl::TakeQuitSignal);
  }

  const std::filesystem::path dataFolder = options->dataDir.value_or(sdl::DefaultDataFolder());
  if (!options->dataDir && !glint::MoveNestedDataFolder(dataFolder)) return glint::kDataFolderInUse;
  // Held until the process ends, across the whole session.
  std::string inUse;
  const std::optional<glint::DataFolderHold> hold = glint::HoldDataFolder(dataFolder, &inUse);
  if (!hold) {
    // Started from a desktop launcher, no one reads standard error; a script waits for no OK.
    if (!options->script) sdl::ShowMessageWindow("Glint", inUse);
    return glint::kDataFolderInUse;
  }
  glint::RunPreferences preferences = glint::OpenPreferences(dataFolder, *hold);
  sdl::WindowOptions window;
  window.width = options->windowWidth;
  window.height = options->windowHeight;
  window.fontList = glint::ContentFolder() / "fonts.txt";
  window.preferences = std::move(preferences.store);
  window.device = glint::BuildDeviceFacts(*options, dataFolder, sdl::PreferredCulture());
  window.pacing = options->script ? sdl::FramePacing::Scripted : sdl::FramePacing::RealTime;
  window.background = glint::theme::kBackground;
  auto platform = sdl::OpenWindow(std::move(window));
  // The window has said why on standard error.
  if (platform == nullptr) return 1;
  if (start) platform->SetUtcNow(*start);
  return glint::RunSession(
      *platform, *platform, options->console ? &platform->immediateWindow() : nullptr, *options,
      preferences.notice,
      [&](double secondsUntilDue) { platform->WaitForNextFrame(secondsUntilDue); });
}
