#pragma once

#include "api/OperationTraits.h"
#include "core/ServiceLog.h"
#include "storage/Storage.h"

namespace service {

// Brings the database to the newest schema, in one transaction, recording each step applied.
// False, with the reason logged, when a step fails; the database then stays as it was.
bool ApplyMigrations(Storage& storage, Timestamp now, const ServiceLog& log);

}  // namespace service
