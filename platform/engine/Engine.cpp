/*
 * Drives one platform frame by frame: it takes the frame's input, handles app notices, advances
 * the clock, dispatches input, runs queued work and updates, then presents the scene if something
 * marked it dirty. The step order matters, since each step sees what the earlier ones changed. A
 * file-level pointer tracks the running engine for code that has no reference to it.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
Engine* current = nullptr;
std::uint64_t lastGeneration = 0;
}  // namespace

// The engine that was current is remembered and comes back on destruction, so nested engines must
// end in reverse order. Generations start at 1.
Engine::Engine(Platform& platform)
    : platform_(platform), previous_(current), generation_(++lastGeneration) {
  current = this;
  platform_.AttachEngine(&scene_, &ui_.events());
}

Engine::~Engine() {
  // Components still reach the engine while they are destroyed.
  scene_.DestroyAll();
  platform_.AttachEngine(nullptr, nullptr);
  current = previous_;
}

Engine& Engine::Current() {
  assert(current != nullptr && "no engine is running");
  return *current;
}

Engine* Engine::TryCurrent() { return current; }

bool Engine::HandleNotices(const FrameInput& input) {
  for (AppNotice notice : input.notices) {
    switch (notice) {
      case AppNotice::Pause:
        paused_ = true;
        scene_.BroadcastPause(true);
        break;
      case AppNotice::Resume:
        paused_ = false;
        scene_.BroadcastPause(false);
        break;
      case AppNotice::FocusGained:
        scene_.BroadcastFocus(true);
        break;
      case AppNotice::FocusLost:
        scene_.BroadcastFocus(false);
        break;
      case AppNotice::Quit:
        // A repeated quit notice is ignored, so components hear of quitting once.
        if (!quit_) {
          quit_ = true;
          scene_.BroadcastQuit();
        }
        break;
    }
  }
  // In the background or after quitting no frame runs.
  return !paused_ && !quit_;
}

void Engine::DispatchInput(const FrameInput& input) {
  input_.BeginFrame(input);
  if (input.redraw) scene_.MarkDirty();
  ui_.SetCanvasSize(scene_, input.canvasSize);
  // Keys pressed while typing belong to the text, also the one that ends the typing.
  const bool wasTyping = IsTyping();
  ui_.events().DispatchPointer(scene_, input.pointer);
  if (ui_.events().DispatchEditing(input.typedText, input.editKeys, input.backKey))
    input_.ConsumeBackKey();
  if (wasTyping || IsTyping()) input_.ConsumeKeys();
}

bool Engine::IsTyping() {
  return ui_.events().focused() != nullptr || platform_.keyboard().isActive();
}

void Engine::RunFrame() {
  // Cleared before the early returns, so a frame that stops early does not count as drawn.
  presented_ = false;
  if (quit_) return;
  const FrameInput input = platform_.BeginFrame();
  // A frame that stops here leaves the clock alone: its delta is dropped and app time stands still
  // while paused.
  if (!HandleNotices(input)) return;

  time_.deltaTime = static_cast<float>(input.deltaSeconds);
  time_.time += input.deltaSeconds;
  ++time_.frameCount;
  routines_.SetClock(time_.time, time_.frameCount);
  // After the clock, so a wait begun by a tap measures from this frame.
  DispatchInput(input);

  completions_.RunPending();
  scene_.RunPendingStarts();
  scene_.RunUpdates();
  routines_.Tick();
  scene_.DestroyMarked();
  // Read after the other steps, so a change made by any of them shows in this same frame.
  presented_ = scene_.ConsumeDirty();
  if (presented_) platform_.Present(scene_, ui_.sprites());
}

double Engine::SecondsUntilDue() const {
  if (presented_) return 0.0;
  // With app time 10.0, a routine due at 12.5 gives 2.5; one already overdue gives 0 instead of a
  // negative wait.
  return std::max(0.0, routines_.NextDue() - time_.time);
}

}  // namespace engine
