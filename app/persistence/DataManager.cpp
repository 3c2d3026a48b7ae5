/*
 * Runs the save of all records as one transaction and passes its outcome on to the sync state, the
 * listeners and the cloud upload. WritePrefsText puts record texts into the store, while
 * CollectForCloud gathers them for the upload. Fingerprints of the texts known to be in the store
 * let later saves skip unchanged ones, and those of a save count only after its commit. Reading a
 * text notes its fingerprint too, so a record loaded and left alone is not written back.
 */
#include "persistence/DataManager.h"

#include <sodium.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "persistence/UtcTicks.h"

namespace glint {

namespace {
// The shortest text that reads back as the same float.
std::string FloatText(float value) {
  // to_chars writes no terminator, so the length comes from the end pointer. The shortest form of
  // a float stays well under 32 characters.
  char digits[32];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, static_cast<std::size_t>(end - digits));
}
}  // namespace

void DataManager::OnCreate() {
  // Saving does nothing while this is false, so a quit before it is set leaves the store as it
  // was.
  canSave = false;
  hasServerPriority = true;
  userDatasLoaded.clear();
  userDatasToSave.clear();
}

void DataManager::OnPause(bool pauseStatus) {
  if (pauseStatus) saveAllUserData();
}

void DataManager::OnQuit() { saveAllUserData(); }

engine::Preferences& DataManager::Store() {
  return engine::Engine::Current().platform().preferences();
}

DataManager* DataManager::Require() {
  DataManager* data = Instance();
  if (data == nullptr) engine::LogError("Error: no hay DataManager cargado");
  return data;
}

void DataManager::CollectForCloud(std::string_view key, std::string text) {
  DataManager* data = Require();
  if (data == nullptr) return;
  auto& saved = data->userDatasToSave;
  // A record collected twice in one save keeps its first place in the order but takes the newer
  // text.
  const auto found = std::find_if(saved.begin(), saved.end(),
                                  [key](const auto& entry) { return entry.first == key; });
  if (found != saved.end())
    found->second = std::move(text);
  else
    saved.emplace_back(key, std::move(text));
}

DataManager::TextFingerprint DataManager::Fingerprint(std::string_view text) {
  static_assert(std::tuple_size_v<TextFingerprint> == crypto_generichash_BYTES);
  // The static runs sodium_init once, before the first hash, however often this is called.
  [[maybe_unused]] static const int ready = sodium_init();
  TextFingerprint fingerprint;
  crypto_generichash(fingerprint.data(), fingerprint.size(),
                     reinterpret_cast<const unsigned char*>(text.data()), text.size(), nullptr, 0);
  return fingerprint;
}

void DataManager::NoteStored(std::string_view key, std::string_view text) {
  if (DataManager* data = Instance())
    data->storedTexts_.insert_or_assign(std::string(key), Fingerprint(text));
}

void DataManager::WritePrefsText(std::string_view key, const std::string& text) {
  DataManager* data = Instance();
  if (data == nullptr) {
    Store().SetString(key, text);
    return;
  }
  // A hundred thousand chains are megabytes that the store need not take again unchanged.
  const auto fingerprint = Fingerprint(text);
  const auto stored = data->storedTexts_.find(key);
  if (stored != data->storedTexts_.end() && stored->second == fingerprint) return;
  // The old fingerprint goes before the write. If the save is undone, the key then has none at
  // all, and the next save writes the text instead of skipping it.
  if (stored != data->storedTexts_.end()) data->storedTexts_.erase(stored);
  Store().SetString(key, text);
  data->savingTexts_.insert_or_assign(std::string(key), fingerprint);
}

std::optional<std::string> DataManager::StoredText(std::string_view key) {
  engine::Preferences& store = Store();
  if (!store.HasKey(key)) return std::nullopt;
  std::optional<std::string> text = store.GetString(key);
  if (text) {
    NoteStored(key, *text);
    return text;
  }
  // A number under a record key is still kept, as its text, before a save replaces it.
  std::optional<std::string> number;
  if (const std::optional<int> whole = store.GetInt(key))
    number = std::to_string(*whole);
  else if (const std::optional<float> real = store.GetFloat(key))
    number = FloatText(*real);
  LogUnreadable(key, "local", "the stored value is not a text",
                number ? KeepUnread(key, "local", std::move(*number)) : std::string());
  // A missing key and an unreadable value look alike to the caller; the log tells them apart.
  return std::nullopt;
}

void DataManager::LogUnreadable(std::string_view key, std::string_view copy,
                                const std::string& error, const std::string& keptAt) {
  engine::LogError("Error: el registro " + std::string(key) + " de la copia " + std::string(copy) +
                   " no se puede leer (" + error + "); se usa uno nuevo" +
                   (keptAt.empty() ? "; el original no se puede conservar"
                                   : " y el original se conserva en " + keptAt));
}

std::int64_t DataManager::UtcTicksNow() {
  return TicksOf(engine::Engine::Current().platform().UtcNow());
}

void DataManager::SaveAllUserData() {
  if (DataManager* data = Require()) data->saveAllUserData();
}

void DataManager::saveAllUserData() {
  // BackupManager clears canSave after a restore. Without subscribers a save would bring a new
  // time but no records.
  if (!canSave || !onSaveUserData.HasSubscribers()) return;
  // Leftovers of the previous save would otherwise be logged and uploaded again with this one.
  userDatasToSave.clear();
  savingTexts_.clear();
  // Opened before the first write, so that the records and the save time land or are undone
  // together.
  engine::PreferencesTransaction transaction(Store());
  WriteUnreadTexts();
  onSaveUserData();
  RecordSaveForSync();
  SavePrefsData(UserData{.ticks = UtcTicksNow()});
  RecordObsoleteLoad();
  const bool committed = transaction.Commit();
  LogSave(committed);
  // Once a save has landed, the kept texts are in the store and need no writing again, nor do
  // the records it wrote while they stay the same.
  if (committed) {
    unreadTexts_.clear();
    for (auto& [key, fingerprint] : savingTexts_) storedTexts_.insert_or_assign(key, fingerprint);
  }
  // After an undone save these are dropped unused, so its texts are written again next time.
  savingTexts_.clear();
  FollowSaveOutcome(committed);
  FinishObsoleteLoad(committed);
  if (committed) onUserDataSaved();
  // Also when the local save was undone: the cloud copy then holds the newer records.
  UploadCloudCopy(committed);
}

void DataManager::LogSave(bool committed) const {
  // The views point into userDatasToSave, which has to stay unchanged until the messages are
  // written.
  std::vector<std::string_view> keys;
  for (const auto& [key, text] : userDatasToSave) keys.push_back(key);
  keys.push_back(UserData::key);
  if (committed) {
    for (std::string_view key : keys) engine::LogInfo("Guardado " + std::string(key));
    return;
  }
  std::string undone;
  for (std::string_view key : keys) undone += (undone.empty() ? "" : ", ") + std::string(key);
  engine::LogError("Error: el guardado se ha deshecho; no se ha guardado " + undone);
}

void DataManager::LoadLocalUserData() {
  DataManager* data = Require();
  if (data == nullptr || !data->onLoadUserData.HasSubscribers()) return;
  // Cleared before the event, so that subscribers already find it false while they load.
  data->hasServerPriority = false;
  data->onLoadUserData();
}

}  // namespace glint
