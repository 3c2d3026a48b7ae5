#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

// The browser toolchain cannot make the tail call that resuming a returned handle needs, so
// there a child runs inside the await itself, and a child that finishes in a later frame
// resumes its parent directly.
#ifdef __EMSCRIPTEN__
#define GLINT_ROUTINE_NESTED_RESUME 1
#endif

namespace engine {

class RoutineRunner;

// What the innermost suspended routine of one started routine waits for. Shared by a routine
// and every routine it awaits, so the runner resumes the right frame.
struct RoutineState {
  enum class Wait { None, NextFrame, Seconds, Until };

  RoutineRunner* runner = nullptr;
  std::coroutine_handle<> resumePoint;
  Wait wait = Wait::None;
  std::uint64_t suspendedInFrame = 0;
  double deadline = 0.0;
  std::function<bool()> until;
  bool done = false;
};

// A routine: a coroutine resumed by the frame loop. Awaiting one runs it to its end.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
#ifdef GLINT_ROUTINE_NESTED_RESUME
    // True while the awaiting parent runs this routine inside its await: the parent then goes
    // on by itself when this one ends.
    bool insideParentsAwait = false;
#endif

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
#ifdef GLINT_ROUTINE_NESTED_RESUME
      void await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        promise_type& promise = self.promise();
        if (!promise.continuation) {
          promise.state->done = true;
          return;
        }
        promise.state->resumePoint = promise.continuation;
        if (!promise.insideParentsAwait) promise.continuation.resume();
      }
#else
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        promise_type& promise = self.promise();
        if (promise.continuation) {
          promise.state->resumePoint = promise.continuation;
          return promise.continuation;
        }
        promise.state->done = true;
        return std::noop_coroutine();
      }
#endif
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Destroy(); }

  bool IsValid() const { return static_cast<bool>(handle_); }
  Handle handle() const { return handle_; }

  // Awaiting a routine starts it at once inside the caller's own state.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
#ifdef GLINT_ROUTINE_NESTED_RESUME
  // The parent stays suspended only while the child waits for a later frame.
  bool await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    child.state->resumePoint = handle_;
    child.insideParentsAwait = true;
    handle_.resume();
    child.insideParentsAwait = false;
    return !handle_.done();
  }
#else
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    child.state->resumePoint = handle_;
    return handle_;
  }
#endif
  void await_resume() const noexcept {}

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct WaitAwaiterBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the first frame at which the given seconds of app time have passed.
struct WaitSeconds : detail::WaitAwaiterBase {
  explicit WaitSeconds(float seconds) : seconds(seconds) {}
  void await_suspend(Routine::Handle self) const;
  float seconds;
};

// Resumes in the first frame at which the routines' clock has reached the instant. A repeating
// wait keeps to its schedule this way, where chained WaitSeconds each start from a late frame.
struct WaitUntilTime : detail::WaitAwaiterBase {
  explicit WaitUntilTime(double time) : time(time) {}
  void await_suspend(Routine::Handle self) const;
  double time;
};

// Resumes in the first frame whose routine step finds the condition true; tested once a frame.
struct WaitUntil : detail::WaitAwaiterBase {
  explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
  void await_suspend(Routine::Handle self);
  std::function<bool()> condition;
};

// Resumes in the next frame.
struct NextFrame : detail::WaitAwaiterBase {
  void await_suspend(Routine::Handle self) const;
};

}  // namespace engine
