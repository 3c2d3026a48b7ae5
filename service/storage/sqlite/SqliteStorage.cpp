#include "storage/sqlite/SqliteStorage.h"

#include <exception>
#include <string>

#include "storage/MigrationRunner.h"
#include "storage/sqlite/SqliteTransaction.h"

namespace service {

std::unique_ptr<SqliteStorage> SqliteStorage::Open(const std::filesystem::path& file, Timestamp now,
                                                   const ServiceLog& log,
                                                   const SqliteSettings& settings) {
  std::unique_ptr<SqliteStorage> storage(new SqliteStorage(file, settings, log));
  auto writer = storage->Connect(Access::Write);
  if (!writer) {
    log.Error("Service database " + file.string() + " cannot be set up");
    return nullptr;
  }
  storage->writer_ = std::make_unique<SqliteWriter>(std::move(writer), log);
  if (!ApplyMigrations(*storage, now, log)) return nullptr;
  return storage;
}

std::unique_ptr<SqliteConnection> SqliteStorage::Connect(Access access) const {
  auto connection = SqliteConnection::Open(file_, log_);
  if (!connection) return nullptr;
  const std::string cache = "PRAGMA cache_size=-" + std::to_string(settings_.cacheBytes / 1024);
  const std::string map = "PRAGMA mmap_size=" + std::to_string(settings_.mapBytes);
  const bool tuned = connection->Execute(cache.c_str()) && connection->Execute(map.c_str());
  const bool ready =
      access == Access::Write
          ? connection->Execute("PRAGMA journal_mode=WAL") &&
                connection->Execute(settings_.sync == SqliteSync::Full
                                        ? "PRAGMA synchronous=FULL"
                                        : "PRAGMA synchronous=NORMAL")
          // A read connection that was handed a write would fail rather than write unlocked.
          : connection->Execute("PRAGMA query_only=1");
  return tuned && ready ? std::move(connection) : nullptr;
}

std::unique_ptr<SqliteConnection> SqliteStorage::TakeReader() {
  {
    std::unique_lock lock(readersMutex_);
    const std::size_t limit = settings_.readers == 0 ? 1 : settings_.readers;
    readerReturned_.wait(lock, [&] { return !idleReaders_.empty() || openReaders_ < limit; });
    if (!idleReaders_.empty()) {
      auto reader = std::move(idleReaders_.back());
      idleReaders_.pop_back();
      return reader;
    }
    ++openReaders_;
  }
  auto reader = Connect(Access::Read);
  if (!reader) {
    const std::lock_guard lock(readersMutex_);
    --openReaders_;
    readerReturned_.notify_one();
  }
  return reader;
}

void SqliteStorage::ReturnReader(std::unique_ptr<SqliteConnection> reader) {
  {
    const std::lock_guard lock(readersMutex_);
    idleReaders_.push_back(std::move(reader));
  }
  readerReturned_.notify_one();
}

bool SqliteStorage::Read(SqliteConnection& connection,
                         const std::function<TransactionEnd(Transaction&)>& work) {
  if (!connection.Execute("BEGIN")) return false;
  SqliteTransaction transaction(connection);
  try {
    work(transaction);
  } catch (const std::exception& error) {
    log_.Error(std::string("Service request failed: ") + error.what());
    connection.Execute("ROLLBACK");
    return false;
  }
  // A read changed nothing, so its end is the same either way.
  const bool ended = connection.Execute("ROLLBACK");
  if (transaction.failed()) {
    log_.Error("Service database statement failed: " + transaction.error());
    return false;
  }
  return ended;
}

bool SqliteStorage::Run(Access access, const std::function<TransactionEnd(Transaction&)>& work) {
  if (access == Access::Write) return writer_->Run(work);
  auto reader = TakeReader();
  if (!reader) return false;
  const bool ran = Read(*reader, work);
  ReturnReader(std::move(reader));
  return ran;
}

bool SqliteStorage::Reachable() {
  auto reader = TakeReader();
  if (!reader) return false;
  const bool answered = reader->Execute("SELECT 1");
  ReturnReader(std::move(reader));
  return answered;
}

}  // namespace service
