#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct SlotListBase {
  virtual ~SlotListBase() = default;
  virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// Keeps one handler subscribed; the handler is removed when the token is reset or destroyed,
// so a destroyed screen can never be called. Outliving the event is safe.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::SlotListBase> list, std::uint64_t id)
      : list_(std::move(list)), id_(id) {}
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      list_ = std::move(other.list_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto list = list_.lock()) list->Remove(id_);
    list_.reset();
    id_ = 0;
  }
  bool IsActive() const { return !list_.expired() && id_ != 0; }

 private:
  std::weak_ptr<detail::SlotListBase> list_;
  std::uint64_t id_ = 0;
};

// Subscribers keep their tokens in one place and drop them all together.
using Subscriptions = std::vector<Subscription>;

// Multicast event: handlers run synchronously in subscription order. Subscribing or
// unsubscribing inside a dispatch is safe; handlers added during a dispatch run from the next one.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    const std::uint64_t id = slots_->nextId++;
    slots_->entries.push_back({id, std::move(handler)});
    return Subscription(slots_, id);
  }

  bool HasSubscribers() const {
    for (const auto& entry : slots_->entries)
      if (entry.handler) return true;
    return false;
  }

  void operator()(Args... args) const {
    // Keep the list alive even if the owner of the event is destroyed by a handler.
    auto slots = slots_;
    const std::size_t count = slots->entries.size();
    ++slots->dispatchDepth;
    for (std::size_t i = 0; i < count; ++i) {
      if (!slots->entries[i].handler) continue;
      // Copy: the handler may unsubscribe itself while it runs.
      Handler handler = slots->entries[i].handler;
      handler(args...);
    }
    if (--slots->dispatchDepth == 0) slots->Compact();
  }

 private:
  struct SlotList : detail::SlotListBase {
    struct Entry {
      std::uint64_t id;
      Handler handler;
    };
    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
    int dispatchDepth = 0;

    void Remove(std::uint64_t id) override {
      for (auto& entry : entries)
        if (entry.id == id) entry.handler = nullptr;
      if (dispatchDepth == 0) Compact();
    }
    void Compact() {
      std::erase_if(entries, [](const Entry& entry) { return !entry.handler; });
    }
  };

  std::shared_ptr<SlotList> slots_ = std::make_shared<SlotList>();
};

}  // namespace engine
