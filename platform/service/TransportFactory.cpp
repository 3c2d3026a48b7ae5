/*
 * Builds the transport for a backend choice and falls back to the offline one, so the result is
 * never null. Both failures of the embedded case log a warning and break out to the final return.
 */
#include "service/TransportFactory.h"

#include "service/EmbeddedTransport.h"
#include "service/HttpTransport.h"
#include "service/OfflineTransport.h"

namespace service_client {

std::unique_ptr<Transport> MakeTransport(const BackendChoice& choice,
                                         const std::filesystem::path& dataFolder,
                                         const service::ServiceLog& log) {
  switch (choice.kind) {
    case BackendKind::Http:
      return std::make_unique<HttpTransport>(HttpSettings{.baseUrl = choice.url});
    case BackendKind::Embedded:
      // With an empty folder the file's path would be relative and land in whatever the current
      // folder is.
      if (dataFolder.empty()) {
        log.Warning("No data folder for the embedded service: this run is offline");
        break;
      }
      if (auto embedded = EmbeddedTransport::Open(dataFolder, log)) return embedded;
      log.Warning("The embedded service cannot open its file: this run is offline");
      break;
    case BackendKind::Offline:
      break;
  }
  return std::make_unique<OfflineTransport>();
}

}  // namespace service_client
