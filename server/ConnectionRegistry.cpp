/*
 * Keeps one stop callback per open connection under a single mutex.
 */
#include "ConnectionRegistry.h"

#include <vector>

namespace server {

// The cap is checked and the place taken under one lock, so two connections cannot both get the
// last one. Ids count up and are not reused, so a late Remove cannot drop a newer connection.
std::optional<ConnectionRegistry::Id> ConnectionRegistry::Add(std::size_t limit,
                                                              std::function<void()> stopWhenIdle) {
  const std::lock_guard lock(mutex_);
  if (open_.size() >= limit) return std::nullopt;
  const Id id = next_++;
  open_.emplace(id, std::move(stopWhenIdle));
  return id;
}

void ConnectionRegistry::Remove(Id id) {
  const std::lock_guard lock(mutex_);
  open_.erase(id);
}

void ConnectionRegistry::StopAll() {
  // Called outside the lock: a stop may end its connection, which removes itself.
  std::vector<std::function<void()>> stops;
  {
    const std::lock_guard lock(mutex_);
    for (const auto& [id, stop] : open_) stops.push_back(stop);
  }
  for (const auto& stop : stops) stop();
}

std::size_t ConnectionRegistry::size() const {
  const std::lock_guard lock(mutex_);
  return open_.size();
}

}  // namespace server
