#pragma once

#include <atomic>
#include <cstdint>

namespace service {

// Exchanges with PostgreSQL by this process (a batch of statements sent together is one), so
// a benchmark can tell how many round trips a request costs.
inline std::atomic<std::uint64_t> postgresRoundTrips = 0;

}  // namespace service
