#include "CoreEndpoint.h"

#include <fstream>
#include <stdexcept>

#include "content/TitleContentLoader.h"
#include "core/ServiceSettings.h"

namespace service::test {

CoreEndpoint::CoreEndpoint()
    : CoreEndpoint([this](Timestamp now, const ServiceLog& log) {
        return SqliteStorage::Open(file_, now, log);
      }) {}

CoreEndpoint::CoreEndpoint(const StorageOpener& open, const SettingsChange& change)
    : file_(folder_.path() / "service.db"),
      content_(folder_.path() / "content"),
      now_(std::chrono::sys_days(std::chrono::year(2026) / 3 / 14)),
      log_([this](LogLevel, std::string_view text) {
        const std::lock_guard lock(mutex_);
        lines_.emplace_back(text);
      }) {
  storage_ = open(now_, log_);
  if (!storage_) throw std::runtime_error("the test database cannot be opened");
  ServiceSettings settings;
  settings.clock = [this] {
    const std::lock_guard lock(mutex_);
    return now_;
  };
  settings.passwordCost = PasswordCost::Minimum;
  settings.contentBaseUrl = "https://content.example.test/";
  settings.cdnBaseUrl = "https://cdn.example.test/";
  for (const char* key : {"packs/a.zip", "packs/spring 1.zip"}) {
    const std::filesystem::path file = folder_.path() / "content" / kContentTitle / key;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << key;
  }
  settings.contentExists = [this](std::string_view titleId, std::string_view key) {
    return content_.Holds(titleId, key);
  };
  if (change) change(settings);
  service_ = std::make_unique<Service>(*storage_, std::move(settings), log_);
}

Outcome<AnyResult> CoreEndpoint::Send(const AnyRequest& request, std::string_view ticket,
                                      std::string_view clientAddress) {
  return service_->Handle(request, ticket, clientAddress);
}

void CoreEndpoint::LoadContent(const TitleContent& content) {
  if (!LoadTitleContent(*storage_, content, log_)) {
    throw std::runtime_error("the test content was not loaded");
  }
}

void CoreEndpoint::AdvanceClock(std::chrono::milliseconds by) {
  const std::lock_guard lock(mutex_);
  now_ += by;
}

std::vector<std::string> CoreEndpoint::LogLines() const {
  const std::lock_guard lock(mutex_);
  return lines_;
}

}  // namespace service::test
