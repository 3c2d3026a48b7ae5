#include "engine/MemoryPreferences.h"

namespace engine {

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

}  // namespace engine
