#pragma once

#include "service/Transport.h"

namespace service_client {

// No service at all: every request fails at once as an unreachable one would.
class OfflineTransport : public Transport {
 public:
  void Send(service::AnyRequest request, std::string ticket, Reply reply) override;
};

}  // namespace service_client
