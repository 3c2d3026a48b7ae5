#include <iostream>

#include "automation/DeviceSetup.h"
#include "automation/LaunchOptions.h"
#include "automation/Session.h"
#include "screens/Theme.h"
#include "sdl/WindowPlatform.h"

// The app in the page: the real window on the page's canvas, with the data folder the page
// mounted from the browser's storage. The page passes the launch options it was given.
int main(int argc, char** argv) {
  std::string error;
  const auto options =
      glint::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "glint: " << error << '\n';
    return 2;
  }
  if (options->headless || options->console || options->exportFile || options->importFile) {
    std::cerr << "glint: the page runs the window only\n";
    return 2;
  }
  std::optional<std::chrono::system_clock::time_point> start;
  if (options->now && !(start = glint::StartClockTime(*options->now, glint::ClockZone::Local))) {
    std::cerr << "glint: --now gives a time the clock cannot hold\n";
    return 2;
  }
  // The page keeps this folder in IndexedDB; every file sync writes it through.
  const std::filesystem::path dataFolder = options->dataDir.value_or(GLINT_WEB_DATA_DIR);
  // Another tab has a copy of its own in memory: the lock guards this page's run only.
  const std::optional<glint::DataFolderHold> hold = glint::HoldDataFolder(dataFolder);
  if (!hold) return glint::kDataFolderInUse;
  glint::RunPreferences preferences = glint::OpenPreferences(dataFolder, *hold);
  sdl::WindowOptions window;
  window.width = options->windowWidth;
  window.height = options->windowHeight;
  window.fontList = std::filesystem::path(GLINT_CONTENT_DIR) / "fonts.txt";
  window.preferences = std::move(preferences.store);
  window.device = glint::BuildDeviceFacts(*options, dataFolder, sdl::PreferredCulture());
  window.pacing = options->script ? sdl::FramePacing::Scripted : sdl::FramePacing::RealTime;
  window.background = glint::theme::kBackground;
  auto platform = sdl::OpenWindow(std::move(window));
  if (platform == nullptr) return 1;
  if (start) platform->SetUtcNow(*start);
  return glint::RunSession(
      *platform, *platform, nullptr, *options, preferences.notice,
      [&](double secondsUntilDue) { platform->WaitForNextFrame(secondsUntilDue); });
}
