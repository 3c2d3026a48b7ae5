// The record texts that did not read whole: kept aside so that no save destroys them.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "persistence/DataManager.h"

namespace glint {

namespace {
// FNV-1a, 64 bits: short, stable across builds and platforms, enough to tell texts apart.
std::uint64_t TextHash(std::string_view text) {
  std::uint64_t hash = 14'695'981'039'346'656'037u;
  for (const char byte : text) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 1'099'511'628'211u;
  }
  return hash;
}

std::string Hex16(std::uint64_t value) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex(16, '0');
  for (auto digit = hex.rbegin(); digit != hex.rend(); ++digit, value >>= 4)
    *digit = kDigits[value & 0xF];
  return hex;
}
}  // namespace

std::string DataManager::UnreadKeyFor(std::string_view key, std::string_view copy,
                                      const std::string& text) const {
  const std::string prefix = std::string(key) + ".unreadable." + std::string(copy) + ".";
  const engine::Preferences& store = Store();
  // On the rare clash with another text, the next hash value is tried.
  for (std::uint64_t hash = TextHash(text);; ++hash) {
    std::string sideKey = prefix + Hex16(hash);
    if (const auto kept = unreadTexts_.find(sideKey); kept != unreadTexts_.end()) {
      if (kept->second == text) return sideKey;
      continue;
    }
    if (!store.HasKey(sideKey) || store.GetString(sideKey) == text) return sideKey;
  }
}

std::string DataManager::KeepUnread(std::string_view key, std::string_view copy, std::string text) {
  DataManager* data = Instance();
  // Without a store manager nothing saves, so the text stays where it is.
  if (data == nullptr) return std::string(key);
  std::string sideKey = data->UnreadKeyFor(key, copy, text);
  data->unreadTexts_.insert_or_assign(sideKey, std::move(text));
  return sideKey;
}

void DataManager::WriteUnreadTexts() const {
  engine::Preferences& store = Store();
  for (const auto& [sideKey, text] : unreadTexts_) store.SetString(sideKey, text);
}

void DataManager::LogFaults(std::string_view key, std::string_view copy,
                            const std::vector<engine::RecordFault>& faults,
                            const std::string& keptAt) {
  const std::string record =
      "Error: el registro " + std::string(key) + " de la copia " + std::string(copy) + ": ";
  const std::string kept = "; el original se conserva en " + keptAt;
  for (const engine::RecordFault& fault : faults)
    engine::LogError(record +
                     (fault.dropped ? "se descarta " + fault.part
                                    : fault.part + " no se puede leer y queda nuevo") +
                     " (" + fault.reason + ")" + kept);
}

}  // namespace glint
