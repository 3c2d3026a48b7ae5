/*
 * Keeps one entry for each started routine and moves it from wait to wait. Start runs the first
 * part at once; after that, SetClock sets the time and frame that Tick compares with an entry's
 * wait before resuming it. A finished entry gives up its coroutine straight away but stays listed
 * until no tick is running, because Tick walks the list by index.
 */
#include "engine/RoutineRunner.h"

#include <algorithm>
#include <limits>

namespace engine {

RoutineRunner::~RoutineRunner() {
  // Entry declares its state after its routine, so the state would be freed first; ending the
  // coroutines here destroys their locals while it still exists.
  for (auto& entry : entries_) entry->routine = Routine();
}

RoutineHandle RoutineRunner::Start(Routine routine, const void* owner) {
  if (!routine.IsValid()) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = owner;
  entry->state = std::make_unique<RoutineState>();
  entry->state->runner = this;
  entry->state->resumePoint = routine.handle();
  routine.handle().promise().state = entry->state.get();
  entry->routine = std::move(routine);
  Entry& started = *entry;
  entries_.push_back(std::move(entry));
  // Taken before Resume, since a routine that ends in its first part may be freed by Compact
  // below.
  const RoutineHandle handle{started.id};
  Resume(started);
  if (tickDepth_ == 0) Compact();
  return handle;
}

void RoutineRunner::Stop(RoutineHandle handle) {
  if (Entry* entry = Find(handle.id)) {
    // A running coroutine must not be destroyed, so one that stops itself is finished by Resume
    // once it has suspended.
    if (entry->resuming) {
      entry->stopRequested = true;
      return;
    }
    Finish(*entry);
    if (tickDepth_ == 0) Compact();
  }
}

void RoutineRunner::StopAllOwnedBy(const void* owner) {
  if (owner == nullptr) return;
  // Index loop: stopping a routine may start or stop others.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i]->owner == owner && !entries_[i]->finished) Stop({entries_[i]->id});
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const { return Find(handle.id) != nullptr; }

std::size_t RoutineRunner::RunningCount() const {
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->finished; }));
}

void RoutineRunner::SetClock(double now, std::uint64_t frame) {
  now_ = now;
  frame_ = frame;
}

void RoutineRunner::Tick() {
  ++tickDepth_;
  // Routines started during this step already ran their first part; they wait for the next.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Entries live on the heap, so this reference holds even when the resumed routine starts
    // another and the vector grows.
    Entry& entry = *entries_[i];
    if (entry.finished || entry.resuming || !IsReady(*entry.state)) continue;
    Resume(entry);
  }
  if (--tickDepth_ == 0) Compact();
}

double RoutineRunner::NextDue() const {
  double due = std::numeric_limits<double>::infinity();
  for (const auto& entry : entries_) {
    if (entry->finished) continue;
    const RoutineState& state = *entry->state;
    if (state.wait != RoutineState::Wait::Seconds) return now_;
    // Matches the margin in IsReady: a deadline of 0.6 is due from 0.599999.
    due = std::min(due, state.deadline - kDeadlineTolerance);
  }
  return due;
}

bool RoutineRunner::IsReady(const RoutineState& state) const {
  switch (state.wait) {
    case RoutineState::Wait::None:
      return true;
    case RoutineState::Wait::NextFrame:
      // Suspended in frame 7, it is ready from frame 8.
      return frame_ > state.suspendedInFrame;
    case RoutineState::Wait::Seconds:
      return now_ + kDeadlineTolerance >= state.deadline;
    case RoutineState::Wait::Until:
      return frame_ > state.suspendedInFrame && state.until && state.until();
  }
  return false;
}

void RoutineRunner::Resume(Entry& entry) {
  RoutineState& state = *entry.state;
  // Cleared before resuming, because the next wait the routine reaches writes its own values here.
  state.wait = RoutineState::Wait::None;
  state.until = nullptr;
  entry.resuming = true;
  state.resumePoint.resume();
  entry.resuming = false;
  if (state.done || entry.stopRequested) Finish(entry);
}

void RoutineRunner::Finish(Entry& entry) {
  // Set first, so Find no longer returns this entry to destructors that call back while the
  // coroutine is destroyed.
  entry.finished = true;
  // Destroying the outer frame destroys every routine it awaits.
  Routine ended = std::move(entry.routine);
}

void RoutineRunner::Compact() {
  std::erase_if(entries_, [](const auto& entry) { return entry->finished; });
}

RoutineRunner::Entry* RoutineRunner::Find(std::uint64_t id) {
  if (id == 0) return nullptr;
  for (auto& entry : entries_)
    if (entry->id == id && !entry->finished) return entry.get();
  return nullptr;
}

const RoutineRunner::Entry* RoutineRunner::Find(std::uint64_t id) const {
  return const_cast<RoutineRunner*>(this)->Find(id);
}

}  // namespace engine
