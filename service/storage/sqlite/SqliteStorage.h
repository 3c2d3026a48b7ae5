#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "core/ServiceLog.h"
#include "storage/Storage.h"
#include "storage/sqlite/SqliteConnection.h"
#include "storage/sqlite/SqliteWriter.h"

namespace service {

// How each commit reaches the disk (SQLite's `synchronous` in WAL mode).
enum class SqliteSync {
  // Each commit waits for the disk: a commit that answered survives a power cut.
  Full,
  // Commits wait only for the operating system: they survive the server's crash, but a power
  // cut or the system's crash may undo the last ones (never corrupting the file).
  Normal,
};

struct SqliteSettings {
  // Read connections open at most; each serves one read at a time, beside the one writer.
  std::size_t readers = 4;
  // The page cache of each connection.
  std::int64_t cacheBytes = 16 << 20;
  // How much of the file is read through a memory map (shared by all connections); 0 reads
  // everything through the page caches.
  std::int64_t mapBytes = 256 << 20;
  SqliteSync sync = SqliteSync::Full;
};

// The service's data in one SQLite file (WAL), the schema brought up to date when opened.
// Writing transactions take turns on one connection, which holds the database's write lock
// throughout, so a read-modify-write never interleaves with another, and commits them in
// groups; reading ones run at once on a pool of connections, each on the snapshot it started
// with.
class SqliteStorage : public Storage {
 public:
  // Empty, with the reason logged, when the file cannot be opened or migrated. The log must
  // outlive the storage.
  static std::unique_ptr<SqliteStorage> Open(const std::filesystem::path& file, Timestamp now,
                                             const ServiceLog& log,
                                             const SqliteSettings& settings = {});
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;
  ~SqliteStorage() override = default;

  bool Run(Access access, const std::function<TransactionEnd(Transaction&)>& work) override;
  bool Reachable() override;

 private:
  SqliteStorage(std::filesystem::path file, const SqliteSettings& settings, const ServiceLog& log)
      : file_(std::move(file)), settings_(settings), log_(log) {}

  // Applies the settings to a connection; false, with the reason logged, on failure.
  bool Tune(SqliteConnection& connection, Access access) const;
  std::unique_ptr<SqliteConnection> TakeReader();
  void ReturnReader(std::unique_ptr<SqliteConnection> reader);
  bool Read(SqliteConnection& connection, const std::function<TransactionEnd(Transaction&)>& work);

  const std::filesystem::path file_;
  const SqliteSettings settings_;
  const ServiceLog& log_;
  std::unique_ptr<SqliteWriter> writer_;
  std::mutex readersMutex_;
  std::condition_variable readerReturned_;
  std::vector<std::unique_ptr<SqliteConnection>> idleReaders_;
  std::size_t openReaders_ = 0;
};

}  // namespace service
