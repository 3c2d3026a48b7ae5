#pragma once

#include "engine/AssetRegistry.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"
#include "engine/RoutineRunner.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Runs the frame loop over one platform. One engine is live at a time.
class Engine {
 public:
  explicit Engine(Platform& platform);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();
  static Engine* TryCurrent();

  // One frame: notices, completions, starts, updates, routines, destruction, render.
  void RunFrame();
  // App seconds the next frame may wait for input before it has work of its own: 0 after a
  // frame that drew (something may be moving) or while a routine waits frame by frame;
  // infinity when only input can change anything.
  double SecondsUntilDue() const;

  Platform& platform() { return platform_; }
  Log& log() { return log_; }
  RoutineRunner& routines() { return routines_; }
  Scene& scene() { return scene_; }
  AssetRegistry& assets() { return assets_; }
  MainThreadQueue& completions() { return completions_; }
  const Input& input() const { return input_; }
  Input& input() { return input_; }
  ui::UiSystem& ui() { return ui_; }
  const Time& time() const { return time_; }
  bool isPaused() const { return paused_; }
  bool hasQuit() const { return quit_; }
  // Distinct for every engine made in this process, so caches of an earlier one are never used.
  std::uint64_t generation() const { return generation_; }

 private:
  // Returns false when the frame must stop after its notices.
  bool HandleNotices(const FrameInput& input);
  void DispatchInput(const FrameInput& input);
  // A text field has the focus or the on-screen keyboard is open.
  bool IsTyping();

  Platform& platform_;
  Log log_;
  AssetRegistry assets_;
  MainThreadQueue completions_{[this] { platform_.Wake(); }};
  RoutineRunner routines_;
  Scene scene_{routines_};
  Input input_;
  ui::UiSystem ui_{platform_};
  Time time_;
  bool paused_ = false;
  bool quit_ = false;
  bool presented_ = false;
  Engine* previous_ = nullptr;
  std::uint64_t generation_;
};

}  // namespace engine
