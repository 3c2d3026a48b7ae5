#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

// App time accumulates frame by frame; a deadline within this margin counts as reached, so
// 18 frames of 1/30 s are 0.6 s.
inline constexpr double kDeadlineTolerance = 1e-6;

// Names one started routine. Stopping by handle is safe at any time, also after the end.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// Runs started routines: each frame, every waiting routine whose wait is over is resumed once.
class RoutineRunner {
 public:
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  // Runs the routine at once up to its first wait. The owner (any address) lets a component
  // stop all of its routines together.
  RoutineHandle Start(Routine routine, const void* owner = nullptr);
  void Stop(RoutineHandle handle);
  void StopAllOwnedBy(const void* owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t RunningCount() const;

  // Called at the start of each frame, so waits begun anywhere in the frame measure from it.
  void SetClock(double now, std::uint64_t frame);
  // The frame's routine step.
  void Tick();
  // The earliest app time at which a routine wants to run: now when one waits for the next
  // frame or a condition, infinity when none waits at all.
  double NextDue() const;

  double now() const { return now_; }
  std::uint64_t frame() const { return frame_; }

 private:
  struct Entry {
    std::uint64_t id = 0;
    const void* owner = nullptr;
    Routine routine;
    std::unique_ptr<RoutineState> state;
    bool resuming = false;
    bool stopRequested = false;
    bool finished = false;
  };

  bool IsReady(const RoutineState& state) const;
  void Resume(Entry& entry);
  void Finish(Entry& entry);
  void Compact();
  Entry* Find(std::uint64_t id);
  const Entry* Find(std::uint64_t id) const;

  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  double now_ = 0.0;
  std::uint64_t frame_ = 0;
  int tickDepth_ = 0;
};

}  // namespace engine
