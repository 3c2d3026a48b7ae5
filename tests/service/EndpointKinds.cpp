#include "Conformance.h"
#include "CoreEndpoint.h"
#include "HttpEndpoint.h"

namespace service::test {

const std::vector<EndpointKind>& EndpointKinds() {
  static const std::vector<EndpointKind> kinds{
      {"CoreOnSqlite", [] { return std::unique_ptr<ServiceEndpoint>(new CoreEndpoint()); }},
      {"HttpOnSqlite", [] { return std::unique_ptr<ServiceEndpoint>(new HttpEndpoint()); }},
  };
  return kinds;
}

GLINT_CONFORMANCE_SUITE(ServiceConformance);

}  // namespace service::test
