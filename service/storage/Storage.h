#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "api/OperationTraits.h"
#include "storage/SqlValue.h"

namespace service {

// How a read inside a writing transaction guards the rows it will change.
enum class RowLock {
  None,
  // The rows stay locked until the transaction ends, so a read-modify-write of a balance,
  // an inventory item or a statistic cannot lose a concurrent update.
  ForUpdate,
};

// One transaction of one request. Statements use `?` placeholders and values always travel
// bound; the text is shared by every storage, which maps it to its own dialect. After a
// failed statement every later one fails too and the transaction is rolled back.
class Transaction {
 public:
  virtual ~Transaction() = default;

  virtual std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlValue>& params,
                                    RowLock lock = RowLock::None) = 0;
  // The number of rows changed.
  virtual std::int64_t Execute(std::string_view sql, const std::vector<SqlValue>& params) = 0;
  // A change whose count nobody needs. A storage may send it later, with the next statement
  // or the commit, and its failure then fails the transaction all the same.
  virtual void Write(std::string_view sql, const std::vector<SqlValue>& params) {
    Execute(sql, params);
  }
  // The request's last statement: a storage may commit the transaction with it, saving a
  // round trip. No statement may follow, and a request that refuses after it must have changed
  // nothing (a storage that committed cannot undo it).
  virtual std::vector<SqlRow> QueryLast(std::string_view sql, const std::vector<SqlValue>& params) {
    return Query(sql, params, RowLock::None);
  }
  // Several statements without parameters, for schema steps.
  virtual void ExecuteScript(std::string_view sql) = 0;
  virtual bool failed() const = 0;
};

enum class TransactionEnd { Commit, Rollback };

// Where the service keeps its data. Each writing request runs as one transaction and takes
// its locks so that concurrent requests on any number of servers never interleave badly; a
// reading one may run each statement on its own, seeing the latest commit. The
// handlers lock every row they read before changing it (RowLock::ForUpdate) and create rows
// with inserts that do nothing on a conflict, so read-committed isolation with row locks is
// enough for an engine that has them; one without row locks must serialise writers, as SQLite
// does.
class Storage {
 public:
  virtual ~Storage() = default;

  // Runs `work` in one transaction and ends it as `work` says; false when the storage failed
  // (the transaction could not start, a statement failed, or the commit did), in which case
  // nothing of it was kept and the reason is logged.
  virtual bool Run(Access access, const std::function<TransactionEnd(Transaction&)>& work) = 0;
  // True when the storage answers, for health checks.
  virtual bool Reachable() = 0;
};

}  // namespace service
