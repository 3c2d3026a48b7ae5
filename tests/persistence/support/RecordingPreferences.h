#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"

namespace glint::test {

// A store that notes every change and transaction ("set KEY", "delete KEY", "begin", "commit",
// "rollback") and passes everything on to the store it wraps. While `refuseCommits` holds a
// reason, every commit is undone instead, for that reason, as a failing device would.
class RecordingPreferences : public engine::Preferences {
 public:
  explicit RecordingPreferences(
      std::shared_ptr<engine::Preferences> inner = std::make_shared<engine::MemoryPreferences>())
      : inner_(std::move(inner)) {}

  std::optional<int> GetInt(std::string_view key) const override { return inner_->GetInt(key); }
  std::optional<float> GetFloat(std::string_view key) const override {
    return inner_->GetFloat(key);
  }
  std::optional<std::string> GetString(std::string_view key) const override {
    return inner_->GetString(key);
  }
  bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }
  void SetInt(std::string_view key, int value) override {
    Note("set ", key);
    inner_->SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override {
    Note("set ", key);
    inner_->SetFloat(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    Note("set ", key);
    inner_->SetString(key, value);
  }
  bool KeepsDataAcrossRuns() const override { return inner_->KeepsDataAcrossRuns(); }
  void DeleteKey(std::string_view key) override {
    Note("delete ", key);
    inner_->DeleteKey(key);
  }
  void BeginTransaction() override {
    journal.push_back("begin");
    inner_->BeginTransaction();
  }
  bool CommitTransaction() override {
    journal.push_back("commit");
    if (!refuseCommits) return inner_->CommitTransaction();
    inner_->RollbackTransaction();
    return false;
  }
  engine::WriteFailure LastWriteFailure() const override {
    return refuseCommits.value_or(inner_->LastWriteFailure());
  }
  void RollbackTransaction() override {
    journal.push_back("rollback");
    inner_->RollbackTransaction();
  }

  std::vector<std::string> journal;
  std::optional<engine::WriteFailure> refuseCommits;

 private:
  void Note(const char* what, std::string_view key) { journal.push_back(what + std::string(key)); }

  std::shared_ptr<engine::Preferences> inner_;
};

}  // namespace glint::test
