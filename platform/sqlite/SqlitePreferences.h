#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Preferences.h"
#include "sqlite/SqliteStatement.h"
#include "sqlite/StoreFile.h"

struct sqlite3;

namespace sqlite {

// The device's preferences store as one SQLite database file. Every write outside a transaction
// is on disk when the call returns; a transaction lands whole or not at all, also across a crash
// or a power cut.
class SqlitePreferences : public engine::Preferences {
 public:
  // Opens the file, creating it and its folder when missing, and marks it as the app's store.
  // Empty, with what went wrong in `failure`, when it cannot serve as a writable store; a file
  // that exists is then neither replaced nor changed.
  static std::unique_ptr<SqlitePreferences> Open(const std::filesystem::path& file,
                                                 StoreFailure& failure,
                                                 const StoreOptions& options = {});
  SqlitePreferences(const SqlitePreferences&) = delete;
  SqlitePreferences& operator=(const SqlitePreferences&) = delete;
  ~SqlitePreferences() override;

  std::optional<int> GetInt(std::string_view key) const override;
  std::optional<float> GetFloat(std::string_view key) const override;
  std::optional<std::string> GetString(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void BeginTransaction() override;
  bool CommitTransaction() override;
  void RollbackTransaction() override;
  bool KeepsDataAcrossRuns() const override { return true; }
  // Through SQLite's online backup, so a copy is whole even while the app runs.
  bool BackUpTo(const std::filesystem::path& file, std::string& error) const override;
  bool RestoreFrom(const std::filesystem::path& file, std::string& error) override;
  engine::WriteFailure LastWriteFailure() const override { return lastFailure_; }

 private:
  SqlitePreferences(sqlite3* db, SqliteStatement select, SqliteStatement upsert,
                    SqliteStatement remove);

  // Runs the lookup and reads the row's value with `read`; empty when the key is absent.
  template <typename T, typename Read>
  std::optional<T> Lookup(std::string_view key, Read read) const;
  // Runs a statement that changes the file, with the key and any value already bound.
  void RunWrite(SqliteStatement& statement, std::string_view key);
  // Rolls the open transaction back, saying so.
  void Undo();
  bool Execute(const char* sql);
  // Keeps why the connection's last operation failed.
  void NoteFailure();
  std::string LastError() const;

  sqlite3* db_;
  mutable SqliteStatement select_;
  SqliteStatement upsert_;
  SqliteStatement remove_;
  int transactionDepth_ = 0;
  // A write of the open transaction failed: it is rolled back instead of committed.
  bool transactionFailed_ = false;
  engine::WriteFailure lastFailure_ = engine::WriteFailure::kNone;
};

}  // namespace sqlite
