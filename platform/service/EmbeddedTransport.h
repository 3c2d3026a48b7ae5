#pragma once

#include <filesystem>
#include <memory>

#include "core/Service.h"
#include "core/ServiceLog.h"
#include "service/RequestWorker.h"
#include "service/Transport.h"
#include "storage/sqlite/SqliteStorage.h"

namespace service_client {

// The service in this process, on a worker thread, over a SQLite file in the app's data
// folder: a fresh install signs in and plays with no network.
class EmbeddedTransport : public Transport {
 public:
  // Empty, with the reason logged, when the file cannot be opened. The log must outlive the
  // transport and take lines from the worker thread.
  static std::unique_ptr<EmbeddedTransport> Open(const std::filesystem::path& folder,
                                                 const service::ServiceLog& log);

  void Send(service::AnyRequest request, std::string ticket, Reply reply) override;

 private:
  EmbeddedTransport(std::unique_ptr<service::SqliteStorage> storage, const service::ServiceLog& log)
      : storage_(std::move(storage)), service_(*storage_, service::ServiceSettings{}, log) {}

  std::unique_ptr<service::SqliteStorage> storage_;
  service::Service service_;
  // Declared last: its jobs use the service, so it stops first.
  RequestWorker worker_;
};

}  // namespace service_client
