/*
 * Turns a backend choice into a ready transport. A case that succeeds returns at once; one that
 * cannot serve breaks out of the switch to the offline transport at the end, so the caller gets a
 * usable object whatever was chosen.
 */
#include "service/TransportFactory.h"

#include "service/EmbeddedTransport.h"
#ifdef __EMSCRIPTEN__
#include "FetchTransport.h"
#else
#include "service/HttpTransport.h"
#endif
#include "service/OfflineTransport.h"

namespace service_client {

std::unique_ptr<Transport> MakeTransport(const BackendChoice& choice,
                                         const std::filesystem::path& dataFolder,
                                         const service::ServiceLog& log) {
  switch (choice.kind) {
    case BackendKind::Http:
#ifdef __EMSCRIPTEN__
      // The page reaches the network only through the browser.
      return std::make_unique<FetchTransport>(HttpSettings{.baseUrl = choice.url});
#else
      return std::make_unique<HttpTransport>(HttpSettings{.baseUrl = choice.url});
#endif
    case BackendKind::Embedded:
      // Checked before opening, so that a missing folder is logged as its own cause and not as a
      // file that cannot open.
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
