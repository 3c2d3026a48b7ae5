#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "App.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "headless/HeadlessPlatform.h"

namespace glint::test {

// Where the device stands when a session starts.
enum class Device {
  // Terms accepted and signed in once before, so boot runs through on any backend.
  Returning,
  // Terms accepted but never signed in: boot waits for a first sign-in.
  NeverSignedIn,
};

// One run of the whole app on the headless platform, over a store that outlives it, so the
// next session starts on what this one wrote. The device has accepted the privacy terms, so
// boot runs through. Every log line is kept.
class AppSession {
 public:
  explicit AppSession(
      std::shared_ptr<engine::Preferences> store = std::make_shared<engine::MemoryPreferences>(),
      AppOptions options = {}, Device device = Device::Returning);
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;
  ~AppSession();

  headless::HeadlessPlatform& platform() { return platform_; }
  App& app() { return *app_; }
  engine::Preferences& store() { return *store_; }

  // Runs frames until boot has opened the start menu.
  void Boot();
  // Goes to the background for the wall-clock time given and comes back.
  void Pause(std::chrono::microseconds duration);
  void Quit();

  // Log lines of one level, in order.
  std::vector<std::string> Lines(engine::LogLevel level) const;

 private:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  std::shared_ptr<engine::Preferences> store_;
  headless::HeadlessPlatform platform_;
  std::unique_ptr<App> app_;
  std::vector<Line> log_;
  engine::Subscription logSubscription_;
};

}  // namespace glint::test
