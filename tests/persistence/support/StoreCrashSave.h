#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace glint::test {

// What every record of the crash child's save number n holds.
inline constexpr std::size_t kKeptChains = 40;
inline constexpr std::chrono::sys_seconds kFirstSaveInstant{std::chrono::seconds(1767268800)};

inline int CountFor(int n) { return n % 9999 + 1; }
inline std::string ChainNameFor(int n) { return "run " + std::to_string(n); }
inline std::chrono::system_clock::time_point SaveInstantFor(int n) {
  return kFirstSaveInstant + std::chrono::seconds(n);
}

}  // namespace glint::test
