#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "core/ServiceLog.h"
#include "storage/Storage.h"
#include "storage/sqlite/SqliteConnection.h"

namespace service {

// The one connection that writes, committing writes in groups: requests that arrive while a
// commit waits for the disk run next, one after another, each in a savepoint of one shared
// transaction, and one commit (one fsync) then keeps them all. Each request is answered only
// after the commit that keeps it, so grouping costs no durability; a request that fails or
// asks to roll back is undone to its savepoint and leaves the others be.
class SqliteWriter {
 public:
  // The log must outlive the writer.
  SqliteWriter(std::unique_ptr<SqliteConnection> connection, const ServiceLog& log)
      : connection_(std::move(connection)), log_(log) {}

  // As Storage::Run for a write.
  bool Run(const std::function<TransactionEnd(Transaction&)>& work);

 private:
  struct Pending {
    const std::function<TransactionEnd(Transaction&)>* work;
    bool done = false;
    bool ok = false;
  };

  // Runs the group in one transaction and settles each member.
  void RunGroup(const std::vector<Pending*>& group);
  // Runs one member in its savepoint; false when it failed. `lost` says whether SQLite rolled
  // the whole transaction back, as it does on some I/O failures.
  bool RunMember(Pending& member, bool& lost);

  std::unique_ptr<SqliteConnection> connection_;
  const ServiceLog& log_;
  std::mutex mutex_;
  std::condition_variable settled_;
  std::vector<Pending*> queue_;
  bool writing_ = false;
};

}  // namespace service
