#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace server {

// The open connections of one server, for its connection cap and for stopping them all.
// Thread-safe.
class ConnectionRegistry {
 public:
  using Id = std::uint64_t;

  // Registers a connection with what stops it once it is idle; empty when `limit` are open.
  std::optional<Id> Add(std::size_t limit, std::function<void()> stopWhenIdle);
  void Remove(Id id);
  // Asks every open connection to stop as soon as it has no request under way.
  void StopAll();
  std::size_t size() const;

 private:
  mutable std::mutex mutex_;
  Id next_ = 0;
  std::unordered_map<Id, std::function<void()>> open_;
};

}  // namespace server
