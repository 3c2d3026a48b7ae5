/*
 * Serves preferences from a snapshot in memory until the file accepts them, and from the file
 * afterwards. Whether `file_` is set is the one switch: `Current` reads it for each call, and a
 * successful move fills `file_` and drops `snapshot_`. Until then deletions are recorded beside
 * the snapshot, and the outermost commit hands both to `MoveToFile`.
 */
#include "sqlite/ReopeningStore.h"

#include <utility>

#include "engine/Log.h"
#include "sqlite/SqlitePreferences.h"

namespace sqlite {

namespace {
engine::WriteFailure WriteFailureOf(StoreProblem problem) {
  switch (problem) {
    case StoreProblem::StorageFull:
      return engine::WriteFailure::kStorageFull;
    case StoreProblem::ReadOnly:
      return engine::WriteFailure::kReadOnly;
    case StoreProblem::NotADatabase:
    case StoreProblem::Foreign:
    case StoreProblem::Locked:
    case StoreProblem::Unopenable:
      break;
  }
  return engine::WriteFailure::kDeviceError;
}
}  // namespace

ReopeningStore::ReopeningStore(std::unique_ptr<engine::MemoryPreferences> snapshot,
                               std::filesystem::path file, StoreOptions options)
    : snapshot_(std::move(snapshot)), path_(std::move(file)), options_(options) {}

ReopeningStore::~ReopeningStore() = default;

engine::Preferences& ReopeningStore::Current() const {
  if (file_) return *file_;
  return *snapshot_;
}

std::optional<int> ReopeningStore::GetInt(std::string_view key) const {
  return Current().GetInt(key);
}

std::optional<float> ReopeningStore::GetFloat(std::string_view key) const {
  return Current().GetFloat(key);
}

std::optional<std::string> ReopeningStore::GetString(std::string_view key) const {
  return Current().GetString(key);
}

bool ReopeningStore::HasKey(std::string_view key) const { return Current().HasKey(key); }

void ReopeningStore::SetInt(std::string_view key, int value) { Current().SetInt(key, value); }

void ReopeningStore::SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }

void ReopeningStore::SetString(std::string_view key, std::string_view value) {
  Current().SetString(key, value);
}

void ReopeningStore::DeleteKey(std::string_view key) {
  // The snapshot merely lacks a deleted key, so copying it over would leave the old value in the
  // file. The name is kept for `MoveToFile` to delete there.
  if (!file_) deleted_.emplace(key);
  Current().DeleteKey(key);
}

void ReopeningStore::BeginTransaction() {
  // Counted here as well as in the store behind it, because the move to the file has to wait for
  // depth 0.
  ++transactionDepth_;
  Current().BeginTransaction();
}

bool ReopeningStore::CommitTransaction() {
  if (transactionDepth_ > 0) --transactionDepth_;
  if (file_) return file_->CommitTransaction();
  const bool kept = snapshot_->CommitTransaction();
  // After two nested begins, the first commit leaves depth 1 and returns the snapshot's own
  // result; the second reaches 0 and tries the file. Moving at depth 1 would put half a save on
  // disk, and the outer commit would then reach a file store on which no transaction was begun.
  return kept && transactionDepth_ == 0 ? MoveToFile() : kept;
}

void ReopeningStore::RollbackTransaction() {
  if (transactionDepth_ > 0) --transactionDepth_;
  Current().RollbackTransaction();
}

engine::WriteFailure ReopeningStore::LastWriteFailure() const {
  return file_ ? file_->LastWriteFailure() : lastFailure_;
}

bool ReopeningStore::MoveToFile() {
  StoreFailure failure;
  std::unique_ptr<SqlitePreferences> file = SqlitePreferences::Open(path_, failure, options_);
  if (!file) {
    lastFailure_ = WriteFailureOf(failure.problem);
    engine::LogError("Preferences: the store " + path_.string() +
                     " still cannot be written, the save is kept in memory: " + failure.reason);
    return false;
  }
  // Deleted first: a key set again since is written back below.
  file->BeginTransaction();
  for (const std::string& key : deleted_) file->DeleteKey(key);
  snapshot_->CopyInto(*file);
  if (!file->CommitTransaction()) {
    // Read before the return destroys `file`. The snapshot and the deleted keys are still
    // untouched, so the next save can try again with everything.
    lastFailure_ = file->LastWriteFailure();
    engine::LogError("Preferences: the store " + path_.string() +
                     " cannot take the data kept in memory yet");
    return false;
  }
  // Switched only after the commit succeeded; until this line reads are still answered from the
  // snapshot.
  file_ = std::move(file);
  snapshot_.reset();
  deleted_.clear();
  engine::LogInfo("Preferences: the store " + path_.string() +
                  " can be written again and holds all of this run's data");
  return true;
}

}  // namespace sqlite
