/*
 * Lists the set-ups the shared conformance suite runs against, the core directly or over HTTP, on
 * SQLite or Postgres, each with a factory for a new endpoint.
 */
#include "Conformance.h"
#include "CoreEndpoint.h"
#include "HttpEndpoint.h"
#include "PostgresCoreEndpoint.h"

namespace service::test {

const std::vector<EndpointKind>& EndpointKinds() {
  // Static, so the returned reference stays valid. Only the Postgres kinds name
  // PostgresUnavailable.
  static const std::vector<EndpointKind> kinds{
      {"CoreOnSqlite", [] { return std::unique_ptr<ServiceEndpoint>(new CoreEndpoint()); }},
      {"CoreOnPostgres",
       [] { return std::unique_ptr<ServiceEndpoint>(new PostgresCoreEndpoint()); },
       PostgresUnavailable},
      {"HttpOnSqlite", [] { return std::unique_ptr<ServiceEndpoint>(new HttpEndpoint()); }},
      {"HttpOnPostgres",
       [] { return std::unique_ptr<ServiceEndpoint>(new PostgresHttpEndpoint()); },
       PostgresUnavailable},
  };
  return kinds;
}

GLINT_CONFORMANCE_SUITE(ServiceConformance);

}  // namespace service::test
