#pragma once

#include <cstddef>
#include <semaphore>
#include <utility>

namespace service {

// Lets a few password hashes run at once. Each argon2id hash takes a core and tens of
// megabytes, so a crowd of sign-ins waits here rather than exhausting memory; no storage lock
// or transaction is ever held while waiting or hashing.
class HashingSlots {
 public:
  // Zero: one slot per core of the machine.
  explicit HashingSlots(std::size_t slots);

  template <typename Work>
  auto Run(Work&& work) {
    const Slot slot(free_);
    return std::forward<Work>(work)();
  }

 private:
  class Slot {
   public:
    explicit Slot(std::counting_semaphore<>& free) : free_(free) { free_.acquire(); }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() { free_.release(); }

   private:
    std::counting_semaphore<>& free_;
  };

  std::counting_semaphore<> free_;
};

}  // namespace service
