#pragma once

#include "service/HttpTransport.h"

namespace service_client {

// JSON over HTTP to glint-backend through the page's fetch, with the desktop client's settings:
// requests run side by side in the browser, and the reply runs from the page's event loop. A
// failed fetch, a time-out or an oversized answer ends the request as Unreachable.
class FetchTransport : public Transport {
 public:
  explicit FetchTransport(HttpSettings settings);
  ~FetchTransport() override;

  void Send(service::AnyRequest request, std::string ticket, Reply reply) override;

 private:
  const HttpSettings settings_;
};

}  // namespace service_client
