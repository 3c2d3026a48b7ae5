/*
 * Sizes the limit on concurrent hashes; a machine that cannot report its core count, and so
 * answers zero, gets one slot.
 */
#include "security/HashingSlots.h"

#include <algorithm>
#include <thread>

namespace service {
namespace {

std::ptrdiff_t SlotCount(std::size_t slots) {
  const std::size_t count = slots != 0 ? slots : std::max(1u, std::thread::hardware_concurrency());
  return static_cast<std::ptrdiff_t>(count);
}

}  // namespace

HashingSlots::HashingSlots(std::size_t slots) : free_(SlotCount(slots)) {}

}  // namespace service
