#pragma once

#include <atomic>
#include <cstdint>

namespace service {

// Statements sent to PostgreSQL by this process (BEGIN and COMMIT included), so a benchmark
// can tell how many round trips a request costs.
inline std::atomic<std::uint64_t> postgresRoundTrips = 0;

}  // namespace service
