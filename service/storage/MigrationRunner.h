#pragma once

#include <string_view>

#include "api/OperationTraits.h"
#include "core/ServiceLog.h"
#include "storage/Storage.h"

namespace service {

// Brings the database to the newest schema, in one transaction, recording each step applied.
// False, with the reason logged, when a step fails; the database then stays as it was.
// `exclusiveSql`, when given, runs first so that servers starting at once migrate in turn
// (a lock that ends with the transaction); a storage with one writer at a time needs none.
bool ApplyMigrations(Storage& storage, Timestamp now, const ServiceLog& log,
                     std::string_view exclusiveSql = {});

}  // namespace service
