/*
 * Parks a coroutine when it waits: each await_suspend records the kind of wait and its data in the
 * RoutineState shared along a chain of awaiting routines, and the runner's IsReady reads them in
 * later ticks. An exception that leaves a routine's body is logged here and goes no further.
 */
#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/RoutineRunner.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // A failing routine ends; whoever awaited it goes on, and the frame loop keeps running.
  try {
    // Rethrowing the current exception lets the handlers below tell its type.
    throw;
  } catch (const std::exception& error) {
    LogError(std::string("Routine failed: ") + error.what());
  } catch (...) {
    LogError("Routine failed with an unknown error");
  }
}

namespace {
RoutineState& StateOf(Routine::Handle self) {
  RoutineState& state = *self.promise().state;
  state.resumePoint = self;
  // NextFrame and WaitUntil become ready only once the runner's frame number is above this one.
  state.suspendedInFrame = state.runner->frame();
  return state;
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle self) const {
  RoutineState& state = StateOf(self);
  state.wait = RoutineState::Wait::Seconds;
  state.deadline = state.runner->now() + static_cast<double>(seconds);
}

void WaitUntilTime::await_suspend(Routine::Handle self) const {
  RoutineState& state = StateOf(self);
  state.wait = RoutineState::Wait::Seconds;
  state.deadline = time;
}

void WaitUntil::await_suspend(Routine::Handle self) {
  RoutineState& state = StateOf(self);
  state.wait = RoutineState::Wait::Until;
  state.until = std::move(condition);
}

void NextFrame::await_suspend(Routine::Handle self) const {
  RoutineState& state = StateOf(self);
  state.wait = RoutineState::Wait::NextFrame;
}

}  // namespace engine
