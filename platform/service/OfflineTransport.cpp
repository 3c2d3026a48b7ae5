/*
 * Answers inside Send itself, on the caller's thread, before Send returns.
 */
#include "service/OfflineTransport.h"

namespace service_client {

void OfflineTransport::Send(service::AnyRequest, std::string, Reply reply) {
  reply(service::Fail(service::ErrorCode::Unreachable, "The service is offline"));
}

}  // namespace service_client
