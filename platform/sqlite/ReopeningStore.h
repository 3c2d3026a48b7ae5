#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "sqlite/StoreFile.h"

namespace sqlite {

class SqlitePreferences;

// The stored data in memory while its file cannot be written, as on a full disk. Each save that
// ends (the outermost commit) tries the file again: the save lands only when the file takes all
// that is in memory, in one transaction, and from then on every call goes to the file. Until
// then a save is kept in memory only and reported as not landed.
class ReopeningStore : public engine::Preferences {
 public:
  ReopeningStore(std::unique_ptr<engine::MemoryPreferences> snapshot, std::filesystem::path file,
                 StoreOptions options);
  ~ReopeningStore() override;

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
  bool KeepsDataAcrossRuns() const override { return file_ != nullptr; }
  engine::WriteFailure LastWriteFailure() const override;

 private:
  engine::Preferences& Current() const;
  // Opens the file and writes all that is in memory into it; true once the file holds it.
  bool MoveToFile();

  std::unique_ptr<engine::MemoryPreferences> snapshot_;
  std::unique_ptr<SqlitePreferences> file_;
  std::filesystem::path path_;
  StoreOptions options_;
  // The keys deleted in memory, which the file may still hold.
  std::set<std::string, std::less<>> deleted_;
  int transactionDepth_ = 0;
  engine::WriteFailure lastFailure_ = engine::WriteFailure::kNone;
};

}  // namespace sqlite
