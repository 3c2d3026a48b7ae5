#pragma once

#include <string>

#include "CoreEndpoint.h"
#include "HttpEndpoint.h"
#include "PostgresTestSchema.h"
#include "storage/postgres/PostgresStorage.h"

namespace service::test {

// Opens the service's PostgreSQL storage at `url`, as a server given `--db` would.
inline CoreEndpoint::StorageOpener OpenPostgres(std::string url) {
  return [url = std::move(url)](Timestamp now, const ServiceLog& log) {
    return std::unique_ptr<Storage>(PostgresStorage::Open(url, now, log));
  };
}

// The core in this process on a fresh schema of the test PostgreSQL server. The schema is a
// base so that it is made before the storage opens and dropped after it closes.
class PostgresCoreEndpoint : private PostgresTestSchema, public CoreEndpoint {
 public:
  PostgresCoreEndpoint() : CoreEndpoint(OpenPostgres(url())) {}
};

// The same served over HTTP, as glint-backend --db postgresql://… serves it.
class PostgresHttpEndpoint : private PostgresTestSchema, public HttpEndpoint {
 public:
  PostgresHttpEndpoint() : HttpEndpoint(OpenPostgres(url())) {}
};

}  // namespace service::test
