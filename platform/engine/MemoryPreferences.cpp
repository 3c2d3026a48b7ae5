/*
 * Keeps preferences in a map whose values remember their kind, and undoes abandoned transactions
 * from a full copy of that map. Writes change the live map at once, so reads inside a transaction
 * already see them. Nested transactions share one depth counter, one copy and one abandoned flag,
 * which the outermost end settles and clears.
 */
#include "engine/MemoryPreferences.h"

#include "engine/Log.h"

namespace engine {

// A value is returned only as the kind it was stored as: after SetInt, GetFloat gives none
// although HasKey is true.
template <typename T>
std::optional<T> MemoryPreferences::Get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  return std::nullopt;
}

std::optional<int> MemoryPreferences::GetInt(std::string_view key) const { return Get<int>(key); }

std::optional<float> MemoryPreferences::GetFloat(std::string_view key) const {
  return Get<float>(key);
}

std::optional<std::string> MemoryPreferences::GetString(std::string_view key) const {
  return Get<std::string>(key);
}

void MemoryPreferences::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
}

void MemoryPreferences::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

bool MemoryPreferences::HasKey(std::string_view key) const { return values_.contains(key); }

void MemoryPreferences::DeleteKey(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void MemoryPreferences::CopyInto(Preferences& other) const {
  for (const auto& [key, value] : values_) {
    if (const int* whole = std::get_if<int>(&value))
      other.SetInt(key, *whole);
    else if (const float* real = std::get_if<float>(&value))
      other.SetFloat(key, *real);
    else
      other.SetString(key, std::get<std::string>(value));
  }
}

// Only the outermost begin takes the copy; an inner one would otherwise overwrite it with
// half-made changes.
void MemoryPreferences::BeginTransaction() {
  if (transactionDepth_++ == 0) beforeTransaction_ = values_;
}

bool MemoryPreferences::CommitTransaction() {
  if (transactionDepth_ == 0) {
    LogWarning("Preferences: a save was ended that was never begun");
    return false;
  }
  // After two begins, an inner rollback leaves depth 1 and the flag set; the outer commit then
  // reaches 0, restores the copy and returns false.
  if (--transactionDepth_ > 0) return !transactionAbandoned_;
  const bool kept = !transactionAbandoned_;
  EndOutermost(kept);
  return kept;
}

void MemoryPreferences::RollbackTransaction() {
  if (transactionDepth_ == 0) {
    LogWarning("Preferences: a save was abandoned that was never begun");
    return;
  }
  transactionAbandoned_ = true;
  if (--transactionDepth_ == 0) EndOutermost(false);
}

// Call only at depth 0 with the copy still held. The flag must be cleared here, or the next
// transaction would start out abandoned.
void MemoryPreferences::EndOutermost(bool keep) {
  if (!keep) {
    values_ = std::move(*beforeTransaction_);
    LogError("Preferences: the save was undone; the store keeps the previous one");
  }
  beforeTransaction_.reset();
  transactionAbandoned_ = false;
}

}  // namespace engine
