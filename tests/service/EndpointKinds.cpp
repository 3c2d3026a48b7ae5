#include "Conformance.h"
#include "CoreEndpoint.h"

namespace service::test {

const std::vector<EndpointKind>& EndpointKinds() {
  static const std::vector<EndpointKind> kinds{
      {"CoreOnSqlite", [] { return std::unique_ptr<ServiceEndpoint>(new CoreEndpoint()); }},
  };
  return kinds;
}

GLINT_CONFORMANCE_SUITE(ServiceConformance);

}  // namespace service::test
