#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ads/AdSettings.h"
#include "ads/HouseAdNetwork.h"
#include "ads/VideoNetwork.h"
#include "analytics/EventService.h"
#include "backend/ServerSettings.h"
#include "backend/facade/FacadeBinding.h"
#include "content/ContentFolder.h"
#include "core/ServiceLog.h"
#include "diagnostics/MobileDebugState.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "frame/FrameState.h"
#include "frame/HalvethSingleton.h"
#include "hunt/HuntScreenState.h"
#include "service/BackendChoice.h"
#include "service/ServiceClient.h"
#include "ui/RandomSeeds.h"

namespace glint {

struct BootSteps;
class HouseAdPresenter;

struct AppOptions {
  // Authored data: games and methods, language tables, pictures, sounds.
  std::filesystem::path contentDir = ContentFolder();
  ServerSettings server = {};
  // Drives every random choice, such as which clip of a sound plays; scripts fix it so that
  // their runs repeat exactly.
  std::uint32_t randomSeed = std::random_device{}();
  // The language-table text of a notice shown from the start, such as why nothing can be
  // saved in this run.
  std::optional<std::string> startNotice = {};
  // How both ad networks answer loads.
  ads::AdSettings adSettings = {};
  // Off, no analytics event is kept or reported, whatever the options say.
  analytics::Reporting analytics = analytics::Reporting::On;
  // The service the app talks to. Offline unless the launch says otherwise, so a test's app
  // writes no service file.
  service_client::BackendChoice backend = {service_client::BackendKind::Offline, {}};
  // The window starts as the small counter, whatever was kept.
  bool startMini = false;
};

// The composition root: one object of every manager class, the engine and the first scene.
// Every piece of shared state lives here, so a fresh App starts from nothing. Throws
// ContentError when the authored data cannot be read.
class App {
 public:
  App(engine::Platform& platform, AppOptions options = {});
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  engine::Engine& engine() { return engine_; }
  void RunFrame() { engine_.RunFrame(); }
  // The driven runs of scripts and tests: before each frame they wait for every service
  // request's answer, so app time stands still while the service works and a run repeats
  // whatever the machine's speed.
  void RunFrames(int count);
  // Runs frames until the given seconds of app time have passed.
  void RunFor(double seconds);
  service_client::ServiceClient& serviceClient() { return serviceClient_; }

 private:
  template <typename T, typename... Args>
  T& AddManager(Args&&... args);
  void BuildFirstScene(BootSteps bootSteps);
  void RunDrivenFrame();

  // Declared before the engine: the scene's teardown still reaches the managers.
  FrameState frameState_;
  MobileDebugState mobileDebugState_;
  HuntScreenState huntScreenState_;
  RandomSeeds randomSeeds_;
  // The platform's services, made as the managers that use them are, and outliving them.
  std::unique_ptr<analytics::EventService> analytics_;
  std::unique_ptr<HouseAdPresenter> adPresenter_;
  engine::Subscriptions backupNotices_;
  std::unique_ptr<ads::HouseAdNetwork> houseAds_;
  std::unique_ptr<ads::VideoNetwork> videoAds_;
  std::vector<std::unique_ptr<HalvethSingleton>> managers_;
  engine::Engine engine_;
  // The managers' short messages to the user, shown as toasts.
  engine::Subscriptions tellUser_;
  // After the engine: the service's lines and completions go to its queue, so these stop
  // first.
  service::ServiceLog serviceLog_;
  std::unique_ptr<service_client::Transport> transport_;
  service_client::ServiceClient serviceClient_;
  // The backend facade reaches the service through this app's client while the app lives.
  FacadeBinding facadeBinding_{serviceClient_};
  // A save that did not land is shown at once; gone first, before the scene it shows on.
  engine::Subscription saveFailedNotice_;
};

}  // namespace glint
