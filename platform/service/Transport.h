#pragma once

#include <functional>
#include <string>

#include "api/Operations.h"

namespace service_client {

using Answer = service::Outcome<service::AnyResult>;
using Reply = std::function<void(Answer)>;

// One way to reach the service. Every request sent gets exactly one reply, on any thread,
// also when the transport is destroyed with the request still queued.
class Transport {
 public:
  virtual ~Transport() = default;
  virtual void Send(service::AnyRequest request, std::string ticket, Reply reply) = 0;
};

}  // namespace service_client
