#include "storage/sqlite/SqliteWriter.h"

#include <sqlite3.h>

#include <exception>
#include <string>

#include "storage/sqlite/SqliteTransaction.h"

namespace service {
namespace {

// Bounds the wait of the group's last member behind the others.
constexpr std::size_t kMostPerGroup = 64;

}  // namespace

bool SqliteWriter::Run(const std::function<TransactionEnd(Transaction&)>& work) {
  Pending mine{&work};
  std::unique_lock lock(mutex_);
  queue_.push_back(&mine);
  while (!mine.done) {
    if (writing_) {
      settled_.wait(lock);
      continue;
    }
    // Whoever finds the writer free writes for everyone waiting.
    writing_ = true;
    const std::size_t count = std::min(queue_.size(), kMostPerGroup);
    const std::vector<Pending*> group(queue_.begin(), queue_.begin() + count);
    queue_.erase(queue_.begin(), queue_.begin() + count);
    lock.unlock();
    RunGroup(group);
    lock.lock();
    writing_ = false;
    settled_.notify_all();
  }
  return mine.ok;
}

void SqliteWriter::RunGroup(const std::vector<Pending*>& group) {
  // The write lock is taken up front, so no member fails half-way on an upgrade.
  bool begun = connection_->Execute("BEGIN IMMEDIATE");
  bool lost = !begun;
  std::vector<Pending*> kept;
  for (Pending* member : group) {
    if (lost) break;
    if (RunMember(*member, lost)) kept.push_back(member);
  }
  const bool committed = !lost && connection_->Execute("COMMIT");
  if (!committed && begun && !sqlite3_get_autocommit(connection_->db())) {
    connection_->Execute("ROLLBACK");
  }
  if (!committed && !kept.empty()) {
    log_.Error("Service database commit failed; " + std::to_string(kept.size()) +
               " request(s) rolled back");
  }
  for (Pending* member : kept) member->ok = committed;
  const std::lock_guard lock(mutex_);
  for (Pending* member : group) member->done = true;
}

bool SqliteWriter::RunMember(Pending& member, bool& lost) {
  if (!connection_->Execute("SAVEPOINT request")) {
    lost = true;
    return false;
  }
  SqliteTransaction transaction(*connection_);
  TransactionEnd end = TransactionEnd::Rollback;
  bool failed = false;
  try {
    end = (*member.work)(transaction);
  } catch (const std::exception& error) {
    log_.Error(std::string("Service request failed, rolled back: ") + error.what());
    failed = true;
  }
  if (!failed && transaction.failed()) {
    log_.Error("Service database statement failed, request rolled back: " + transaction.error());
    failed = true;
  }
  // SQLite ends the whole transaction on some failures (a full disk, say); the group is lost.
  if (sqlite3_get_autocommit(connection_->db())) {
    lost = true;
    return false;
  }
  const bool undo = failed || end == TransactionEnd::Rollback;
  const bool settled = (!undo || connection_->Execute("ROLLBACK TO request")) &&
                       connection_->Execute("RELEASE request");
  if (!settled) lost = true;
  // A rollback that was asked for is a success of the request.
  return settled && !failed;
}

}  // namespace service
