/*
 * Runs the service inside the process. Open starts the storage with the current time in
 * milliseconds, and Send queues each request for one worker thread, which calls the service and
 * then the reply.
 */
#include "service/EmbeddedTransport.h"

#include <chrono>

namespace service_client {

// The file's name within the data folder.
constexpr const char* kServiceFile = "service.db";

std::unique_ptr<EmbeddedTransport> EmbeddedTransport::Open(const std::filesystem::path& folder,
                                                           const service::ServiceLog& log) {
  const auto now =
      std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
  auto storage = service::SqliteStorage::Open(folder / kServiceFile, now, log);
  if (!storage) return nullptr;
  // The constructor is private, so make_unique cannot call it.
  return std::unique_ptr<EmbeddedTransport>(new EmbeddedTransport(std::move(storage), log));
}

void EmbeddedTransport::Send(service::AnyRequest request, std::string ticket, Reply reply) {
  // The job may use this because worker_ is destroyed first and finishes its jobs before service_
  // goes.
  worker_.Post([this, request = std::move(request), ticket = std::move(ticket),
                reply = std::move(reply)] { reply(service_.Handle(request, ticket)); });
}

}  // namespace service_client
