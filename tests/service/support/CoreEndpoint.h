#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ContentFolder.h"
#include "ServiceEndpoint.h"
#include "TempFolder.h"
#include "core/ServiceLog.h"
#include "storage/sqlite/SqliteStorage.h"

namespace service::test {

inline constexpr const char* kContentTitle = "T1";

// The core in this process on a fresh SQLite file (or the storage given), with a clock moved
// by hand and the cheapest password hashes.
class CoreEndpoint : public ServiceEndpoint {
 public:
  using StorageOpener =
      std::function<std::unique_ptr<Storage>(Timestamp now, const ServiceLog& log)>;

  using SettingsChange = std::function<void(ServiceSettings&)>;

  CoreEndpoint();
  // `change` adjusts the test's settings before the service starts.
  explicit CoreEndpoint(const StorageOpener& open, const SettingsChange& change = {});

  using ServiceEndpoint::Send;
  Outcome<AnyResult> Send(const AnyRequest& request, std::string_view ticket,
                          std::string_view clientAddress) override;
  void LoadContent(const TitleContent& content) override;
  void AdvanceClock(std::chrono::milliseconds by) override;

  // Every line the service logged so far.
  std::vector<std::string> LogLines() const;
  const std::filesystem::path& databaseFile() const { return file_; }
  // For hosts that carry this core elsewhere, such as over HTTP.
  const Service& service() const { return *service_; }
  Storage& storage() { return *storage_; }
  const ServiceLog& log() const { return log_; }

 private:
  glint::test::TempFolder folder_;
  std::filesystem::path file_;
  // The content downloads of title T1: packs/a.zip and "packs/spring 1.zip".
  server::ContentFolder content_;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  Timestamp now_;
  ServiceLog log_;
  std::unique_ptr<Storage> storage_;
  std::unique_ptr<Service> service_;
};

}  // namespace service::test
