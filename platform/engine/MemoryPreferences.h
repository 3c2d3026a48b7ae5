#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/Preferences.h"

namespace engine {

// Preferences kept in memory: the headless platform's store, and the fallback when the
// device's store cannot be opened.
class MemoryPreferences : public Preferences {
 public:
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
  bool KeepsDataAcrossRuns() const override { return false; }

  // Writes every value into `other`, each of its own kind.
  void CopyInto(Preferences& other) const;

 private:
  using Value = std::variant<int, float, std::string>;
  template <typename T>
  std::optional<T> Get(std::string_view key) const;

  void EndOutermost(bool keep);

  using Values = std::map<std::string, Value, std::less<>>;
  Values values_;
  // The values as they were before the open transaction, restored when it is abandoned.
  std::optional<Values> beforeTransaction_;
  int transactionDepth_ = 0;
  bool transactionAbandoned_ = false;
};

}  // namespace engine
