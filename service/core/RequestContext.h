#pragma once

#include <cstdint>
#include <string>

#include "api/OperationTraits.h"
#include "core/ServiceLog.h"
#include "core/ServiceSettings.h"
#include "storage/Storage.h"

namespace service {

// What a handler works with while it serves one request inside its transaction.
struct RequestContext {
  Transaction& tx;
  const ServiceSettings& settings;
  const ServiceLog& log;
  Timestamp now;
  // Where the request came from; empty when the caller is this process.
  std::string clientAddress;
  // The caller's title and player; for a sign-in, the title asked for and no player yet.
  std::string titleId{};
  std::string playerId{};
  // Set by a refusal that must still be recorded, such as a wrong password.
  bool keepChangesOnError = false;

  std::int64_t NowMs() const { return now.time_since_epoch().count(); }
};

inline Timestamp FromMs(std::int64_t ms) { return Timestamp(std::chrono::milliseconds(ms)); }

}  // namespace service
