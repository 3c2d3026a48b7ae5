#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Preferences.h"
#include "engine/Record.h"
#include "engine/Routine.h"
#include "engine/RoutineRunner.h"
#include "frame/SingletonAsset.h"
#include "persistence/CloudAccess.h"
#include "persistence/CloudUploader.h"
#include "persistence/OnAction.h"
#include "persistence/PendingMigration.h"
#include "persistence/SyncState.h"
#include "persistence/UserDataRecord.h"
#include "persistence/legacy/GameData_1_3.h"
#include "persistence/legacy/LegacySaveFile.h"

namespace glint {

// The one persistence mechanism: every manager with state registers a save and a load handler
// here, and the handlers pass their records through the operations below. Records live in the
// device's preferences store as JSON under their keys and, while the device is signed in to the
// backend, in the player's data there too (the cloud copy). The service numbers every write of
// the player's data; the store keeps beside its records the version it last synced with and
// whether saves wait for the cloud to take them, and at start-up chooses between the copies by
// these (CopyChoice.h), merging them when both changed.
//
// A stored record that does not read whole is loaded with what can be read, and its text is
// kept aside under KEY + ".unreadable." + COPY + "." + 16 hex digits of the text's FNV-1a hash
// (COPY is "local" or "cloud"), written inside each full save until one lands, so that the save
// that replaces the record never loses it. No load or upload reads these keys; a different text
// gets a key of its own, so an earlier one is never replaced.
class DataManager : public SingletonAsset<DataManager> {
 public:
  // Why a backup did not land whole.
  enum class BackupProblem {
    // The service refused a record, such as one larger than it takes.
    Refused,
    // The cloud copy changed elsewhere; the next start merges the two.
    Conflict,
    // The service could not be reached or failed.
    Failed,
  };

  // The time of the last local save.
  struct UserData {
    static constexpr std::string_view key = "DataManager+UserData";
    // UTC, in 100-nanosecond ticks since 0001-01-01 00:00:00.
    std::int64_t ticks = 0;

    static constexpr auto Fields() { return std::tuple{engine::Field("ticks", &UserData::ticks)}; }
  };

  void OnCreate() override;
  void OnPause(bool pauseStatus) override;
  void OnQuit() override;

  // Called by save handlers: collects the record for the cloud copy and writes it locally.
  template <UserDataRecord T>
  static void SaveUserData(const T& record);
  // Writes the record to the preferences store under its key; the full save logs it once the
  // save has landed.
  template <UserDataRecord T>
  static void SavePrefsData(const T& record);
  // Called by load handlers: hands the callback the record from the copy chosen at start-up,
  // before returning, for it to take what it keeps. A cloud record that does not read whole
  // gives way to the local one, and its text is kept aside.
  template <UserDataRecord T>
  static void LoadUserData(const std::function<void(T&&)>& callback);
  // Called by merge handlers: the cloud copy's record, when it has one that reads whole and
  // that another store changed.
  template <UserDataRecord T>
  static void LoadCloudRecord(const std::function<void(T&&)>& callback);
  // The locally stored record, or a fresh one when the store has none; of a stored text that
  // does not read whole, what can be read (the text is kept aside).
  template <UserDataRecord T>
  static T LoadPrefsData();

  // Every save handler writes its record, and the timestamp follows, as one transaction: a crash
  // leaves the whole previous save or the whole new one. Refused until canSave. "Guardado KEY"
  // is logged only for a save that landed; an undone one says so. A record whose text is the one
  // the store is known to hold is not written again. A save that does not land is told through
  // onSaveFailed at once, its data stays with the managers, and it is tried again every
  // kSaveRetrySeconds, and at every pause, until one lands.
  void saveAllUserData();
  // The same on the live app's store.
  static void SaveAllUserData();
  // Runs every load handler; ends when they all have run. Signed in, it first fetches the cloud
  // copy and decides once whether it or the local copy is loaded; when the fetch fails, the
  // local copy is.
  static engine::Routine LoadAllUserData();
  // Signed in, fetches the app-wide title data and runs the title-data handlers with it; else,
  // or when the fetch fails, runs them without.
  static engine::Routine LoadAllTitleData();
  // Called by title-data handlers: the fetched record, which is also cached locally; a fresh one
  // when the title data lacks it; the cached one when not signed in.
  template <UserDataRecord T>
  static void LoadTitleData(const std::function<void(const T&)>& callback);

  // Once saving is allowed: a start that merged the two copies saves the merge at once, so that
  // the next start finds it in both.
  void CompleteCloudMerge();

  // Reads a save file of the earlier versions, when there is one, into gameData for the load
  // handlers; the file stays until a full save has stored its state. A store that took a
  // migration once never reads a legacy file again: a file left behind is only deleted.
  void LoadObsolete();
  // Once saving is allowed: writes the migrated state with a full save. That save, or a later
  // one when it fails, records the migration with the state and only then deletes the file, so
  // a crash at any moment leaves the file or the saved records and the mark.
  void CompleteObsoleteLoad();
  // The record that the load handlers take instead of their stored ones at this start-up, or
  // null when no legacy file was read.
  static const GameData_1_3* ObsoleteRecord();

  // How long after a failed save the next try comes, in app seconds: soon enough that the
  // player's work is kept shortly after room is made, rare enough to cost nothing meanwhile.
  static constexpr float kSaveRetrySeconds = 30.0f;

  // A save did not land: the language-table text of the notice that says why. Told once, and
  // again only after a save has landed in between.
  engine::Event<const std::string&> onSaveFailed;
  // True from a save that did not land until one that does.
  bool saveFailing() const { return saveFailing_; }

  OnAction onSaveUserData;
  OnAction onLoadUserData;
  OnAction onLoadTitleData;
  // Raised after a full save has landed in the local store.
  OnAction onUserDataSaved;
  // Run after the load handlers when both copies changed since they last synced: each takes
  // what the cloud copy holds and this device lacks, through LoadCloudRecord.
  OnAction onMergeCloudCopy;
  // The first backup of this run that did not land whole; later ones are only logged.
  engine::Event<BackupProblem> onBackupProblem;
  // Records are loaded from the cloud copy (true) or the local one (false).
  bool hasServerPriority = true;
  // The fetched cloud copy, by record key, while the load handlers run.
  std::map<std::string, std::string, std::less<>> userDatasLoaded;
  // The fetched title data, by key, while the title-data handlers run.
  std::map<std::string, std::string, std::less<>> titleDatasLoaded;
  // The records of the current save, by key, in the order they were saved.
  std::vector<std::pair<std::string, std::string>> userDatasToSave;
  // The backend behind the cloud copy; empty, every record stays on this device.
  CloudAccess cloud;
  // Saving is allowed; the boot sets it once every record has been loaded.
  bool canSave = false;
  // The legacy save file: format 1.3 under fileName, the first format under fileV1.
  std::string fileName{kLegacySaveName};
  std::string fileV1{kLegacySaveName};
  std::optional<GameData_1_3> gameData;
  bool isObsoleteLoad = false;

 private:
  // The live app's store; logs and returns null when the app has none.
  static DataManager* Require();
  static engine::Preferences& Store();
  // The current UTC time in the timestamp record's ticks.
  static std::int64_t UtcTicksNow();
  static void CollectForCloud(std::string_view key, std::string text);
  static void WritePrefsText(std::string_view key, const std::string& text);
  // A cryptographic hash of a record text: a save skips a record whose fingerprint matches
  // what the store holds, so a clash of two texts would lose a change.
  using TextFingerprint = std::array<unsigned char, 32>;
  static TextFingerprint Fingerprint(std::string_view text);
  // Notes the text as what the store holds under the key.
  static void NoteStored(std::string_view key, std::string_view text);
  // The stored text under the key, when there is one.
  static std::optional<std::string> StoredText(std::string_view key);
  static void LogUnreadable(std::string_view key, std::string_view copy, const std::string& error,
                            const std::string& keptAt);
  static void LogFaults(std::string_view key, std::string_view copy,
                        const std::vector<engine::RecordFault>& faults, const std::string& keptAt);
  // Keeps a record text that did not read whole for the next full save that lands; returns its
  // key.
  static std::string KeepUnread(std::string_view key, std::string_view copy, std::string text);
  // The side key for the text: the first one that is free or already holds this very text.
  std::string UnreadKeyFor(std::string_view key, std::string_view copy,
                           const std::string& text) const;
  // Writes the kept texts; part of the full save's transaction.
  void WriteUnreadTexts() const;
  static void LoadLocalUserData();
  static bool SignedIn();
  // Sends the records of the save just made to the cloud copy, when signed in.
  void UploadCloudCopy(bool committed);
  // The sync state as stored, or none for a store of an earlier version.
  static std::optional<SyncState> StoredSyncState();
  // A random name for a store.
  static std::string NewInstallName();
  // Inside a full save's transaction: the save waits for the cloud copy to take it.
  void RecordSaveForSync();
  // Uploads from here on are based on `version`.
  void StartUploads(service::DataVersion version);
  void UploadEnded(const CloudUploader::Report& report);
  void ReportBackupProblem(const service::ServiceError& error);
  static void LogCloudUnreadable(std::string_view key, const std::string& reason,
                                 const std::string& keptAt);
  // The cloud copy's record under the key is one this store wrote, or an earlier state of it.
  static bool CloudRecordIsOwn(std::string_view key);
  // The cloud copy's record when it reads whole; otherwise logs it and keeps its text aside.
  template <UserDataRecord T>
  static std::optional<T> ReadCloudRecord(const std::string& text);
  // The time of the last local save, when there was one.
  static std::optional<std::int64_t> LocalSaveTicks();
  void LogSave(bool committed) const;
  // After a full save: tells and retries a failed one, or ends the retries once one landed.
  void FollowSaveOutcome(bool committed);
  engine::Routine RetryFailedSaves();
  // Inside a full save's transaction: the migration read at this start is recorded with it.
  void RecordObsoleteLoad() const;
  // After a full save: once it has stored the migrated state, the legacy file goes.
  void FinishObsoleteLoad(bool committed);
  // Every record of the last save, and the migration's mark, read back as they were written.
  bool LastSaveIsStored() const;

  template <UserDataRecord T>
  static T ReadOrFresh(std::optional<std::string> text, std::string_view copy);

  bool saveFailing_ = false;
  engine::RoutineHandle saveRetry_;
  // The legacy file read at this start-up, until a save has stored its state and the mark.
  std::optional<LegacySaveFile> obsoleteFile_;
  // The record texts that did not read whole at this start-up and are not yet stored, by side
  // key.
  std::map<std::string, std::string, std::less<>> unreadTexts_;
  // What the store holds under a record key, as this run read or last saved it: the text's
  // fingerprint. A key is left out while a write of it has not landed.
  std::map<std::string, TextFingerprint, std::less<>> storedTexts_;
  // The same for the writes of the save under way, until it lands.
  std::map<std::string, TextFingerprint, std::less<>> savingTexts_;
  // What the store knows of the cloud copy, as this run left it.
  SyncState syncState_;
  // The cloud copy's mark as read at start-up, with this store's uploads taken into it.
  SyncMark cloudMark_;
  // What the cloud copy holds under each record key as far as this run knows: the text's
  // fingerprint.
  std::map<std::string, TextFingerprint, std::less<>> cloudTexts_;
  CloudUploader uploader_;
  bool mergedAtStart_ = false;
  bool backupProblemShown_ = false;
};

template <UserDataRecord T>
void DataManager::SaveUserData(const T& record) {
  std::string text = engine::RecordToText(record);
  WritePrefsText(T::key, text);
  CollectForCloud(T::key, std::move(text));
}

template <UserDataRecord T>
void DataManager::SavePrefsData(const T& record) {
  WritePrefsText(T::key, engine::RecordToText(record));
}

template <UserDataRecord T>
T DataManager::ReadOrFresh(std::optional<std::string> text, std::string_view copy) {
  if (!text) return T{};
  engine::RecordRead<T> read = engine::ReadRecordText<T>(*text);
  if (read.record && read.faults.empty()) return std::move(*read.record);
  const std::string keptAt = KeepUnread(T::key, copy, std::move(*text));
  if (!read.record) {
    LogUnreadable(T::key, copy, read.error, keptAt);
    return T{};
  }
  LogFaults(T::key, copy, read.faults, keptAt);
  return std::move(*read.record);
}

template <UserDataRecord T>
T DataManager::LoadPrefsData() {
  return ReadOrFresh<T>(StoredText(T::key), "local");
}

template <UserDataRecord T>
void DataManager::LoadTitleData(const std::function<void(const T&)>& callback) {
  if (!SignedIn()) {
    callback(LoadPrefsData<T>());
    return;
  }
  DataManager* data = Require();
  if (data == nullptr) return;
  const auto found = data->titleDatasLoaded.find(T::key);
  if (found == data->titleDatasLoaded.end()) {
    callback(T{});
    return;
  }
  const T record = ReadOrFresh<T>(found->second, "title");
  SavePrefsData(record);
  callback(record);
}

template <UserDataRecord T>
void DataManager::LoadUserData(const std::function<void(T&&)>& callback) {
  DataManager* data = Require();
  if (data == nullptr) return;
  if (!data->hasServerPriority) {
    callback(LoadPrefsData<T>());
    return;
  }
  // The cloud copy alone decides: a key it lacks gives a fresh record, whatever is stored here.
  const auto found = data->userDatasLoaded.find(T::key);
  if (found == data->userDatasLoaded.end()) {
    callback(T{});
    return;
  }
  if (std::optional<T> record = ReadCloudRecord<T>(found->second))
    callback(std::move(*record));
  else
    callback(LoadPrefsData<T>());
}

template <UserDataRecord T>
void DataManager::LoadCloudRecord(const std::function<void(T&&)>& callback) {
  DataManager* data = Require();
  if (data == nullptr) return;
  const auto found = data->userDatasLoaded.find(T::key);
  if (found == data->userDatasLoaded.end() || CloudRecordIsOwn(T::key)) return;
  if (std::optional<T> record = ReadCloudRecord<T>(found->second)) callback(std::move(*record));
}

template <UserDataRecord T>
std::optional<T> DataManager::ReadCloudRecord(const std::string& text) {
  engine::RecordRead<T> read = engine::ReadRecordText<T>(text);
  if (read.record && read.faults.empty()) return std::move(*read.record);
  std::string reason = read.error;
  for (const engine::RecordFault& fault : read.faults)
    reason += (reason.empty() ? "" : "; ") + fault.Describe();
  LogCloudUnreadable(T::key, reason, KeepUnread(T::key, "cloud", text));
  return std::nullopt;
}

}  // namespace glint
