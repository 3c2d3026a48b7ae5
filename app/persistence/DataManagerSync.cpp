// What the store knows of the cloud copy, and the uploads that keep it.
#include <sodium.h>

#include <array>
#include <string>

#include "engine/Log.h"
#include "persistence/DataManager.h"

namespace glint {

namespace {
// ReportBackupProblem indexes this by the numeric value of a BackupProblem, so the order has to
// follow the enumerators' values.
constexpr const char* kProblemNames[] = {"refused", "conflict", "failed"};

// A code without a case of its own counts as refused, so a new ErrorCode is reported that way
// until it is listed here.
DataManager::BackupProblem ProblemOf(const service::ServiceError& error) {
  switch (error.code) {
    case service::ErrorCode::Conflict:
      return DataManager::BackupProblem::Conflict;
    case service::ErrorCode::Unreachable:
    case service::ErrorCode::StorageFailure:
    case service::ErrorCode::NotSignedIn:
      return DataManager::BackupProblem::Failed;
    default:
      return DataManager::BackupProblem::Refused;
  }
}
}  // namespace

// No value means that the store has no sync record at all, which is kept apart from a record that
// is there but does not parse.
std::optional<SyncState> DataManager::StoredSyncState() {
  const std::optional<std::string> text = Store().GetString(SyncState::key);
  if (!text) return std::nullopt;
  std::string error;
  std::optional<SyncState> state = engine::RecordFromText<SyncState>(*text, error);
  // An unreadable state is no knowledge: the copies then merge rather than one replacing the
  // other.
  if (!state) {
    engine::LogError("Error: el estado de sincronizacion no se puede leer (" + error +
                     "); se unen las dos copias");
    // The install name stays empty here, and CloudRecordIsOwn claims no record for a store without
    // a name.
    return SyncState{.version = -1, .pending = true};
  }
  return state;
}

std::string DataManager::NewInstallName() {
  // A static initialiser runs once per process, so libsodium is set up before the first random
  // bytes are drawn and not again.
  [[maybe_unused]] static const int ready = sodium_init();
  std::array<unsigned char, 8> bytes;
  randombytes_buf(bytes.data(), bytes.size());
  // Two digits per byte and the closing zero that sodium_bin2hex writes: 2 * 8 + 1 = 17
  // characters, for a name of 16.
  std::array<char, 2 * bytes.size() + 1> hex;
  sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
  return std::string(hex.data());
}

// The callback holds `this`, so no report may arrive once this object is gone.
void DataManager::StartUploads(service::DataVersion version) {
  uploader_.Start(cloud.setUserData, version,
                  [this](const CloudUploader::Report& report) { UploadEnded(report); });
}

// Gives the save its number. UploadCloudCopy stamps its mark with that number and UploadEnded
// compares against it, so this has to run before the upload of the same save.
void DataManager::RecordSaveForSync() {
  ++syncState_.save;
  syncState_.pending = true;
  syncState_.version = uploader_.version();
  Store().SetString(SyncState::key, engine::RecordToText(syncState_));
}

void DataManager::UploadCloudCopy(bool committed) {
  if (!SignedIn()) return;
  cloudMark_.Took(syncState_.install, syncState_.save);
  for (const auto& [key, text] : userDatasToSave) {
    // Only a record whose text differs from the last one seen under its key gets this store and
    // save as its origin. The new origin stays in cloudMark_, so a later upload still carries it
    // if this one fails.
    const TextFingerprint fingerprint = Fingerprint(text);
    auto& known = cloudTexts_[key];
    if (known == fingerprint) continue;
    known = fingerprint;
    cloudMark_.ChangedBy(key, syncState_.install, syncState_.save);
  }
  // The mark is copied into the callback as it is now, so later saves do not alter it; its version
  // is filled in once the uploader passes one.
  uploader_.Upload(static_cast<std::uint64_t>(syncState_.save), committed, userDatasToSave,
                   [mark = cloudMark_](service::DataVersion version) mutable {
                     mark.version = version;
                     return CloudUploader::Record(SyncMark::key, engine::RecordToText(mark));
                   });
}

void DataManager::UploadEnded(const CloudUploader::Report& report) {
  if (report.problem) ReportBackupProblem(*report.problem);
  // A save that the local store lacks must not count as synced: the cloud copy is newer then.
  if (!report.committed) return;
  // If save 7 was uploaded and save 8 has been recorded since, the new version is taken over but
  // pending stays true, because the cloud copy still lacks save 8. A report that is not whole
  // leaves it true as well.
  const bool latest = report.save == static_cast<std::uint64_t>(syncState_.save);
  SyncState synced = syncState_;
  synced.version = report.version;
  synced.pending = !(report.whole && latest);
  if (synced == syncState_) return;
  engine::PreferencesTransaction transaction(Store());
  Store().SetString(SyncState::key, engine::RecordToText(synced));
  // The state in memory follows only after the commit, so it does not claim a sync that the store
  // failed to record.
  if (transaction.Commit()) {
    syncState_ = synced;
    return;
  }
  engine::LogError("Error: no se pudo guardar el estado de sincronizacion de la version " +
                   std::to_string(report.version));
}

void DataManager::ReportBackupProblem(const service::ServiceError& error) {
  const BackupProblem problem = ProblemOf(error);
  engine::LogError("Error: la copia de seguridad en la nube no se ha completado (" +
                   std::string(kProblemNames[static_cast<int>(problem)]) + ": " + error.message +
                   "); se vuelve a intentar en el proximo guardado");
  // The log gets every problem, the event only the first: after a shown failure, a later conflict
  // is logged and not announced.
  if (backupProblemShown_) return;
  backupProblemShown_ = true;
  onBackupProblem(problem);
}

void DataManager::LogCloudUnreadable(std::string_view key, const std::string& reason,
                                     const std::string& keptAt) {
  engine::LogError("Error: el registro " + std::string(key) +
                   " de la copia cloud no se puede leer (" + reason +
                   "); se usa el de la copia local y el original se conserva en " + keptAt);
}

// True when this store made the last change to the cloud's record and still has that save. With
// the local save at 7, an origin at save 5 is its own; one at save 9 is not, as the store no
// longer reaches that far.
bool DataManager::CloudRecordIsOwn(std::string_view key) {
  const DataManager* data = Instance();
  return data != nullptr && !data->syncState_.install.empty() &&
         data->cloudMark_.WrittenBy(key, data->syncState_.install, data->syncState_.save);
}

void DataManager::CompleteCloudMerge() {
  if (!mergedAtStart_) return;
  // Cleared before the save, so that a further call does not save a second time.
  mergedAtStart_ = false;
  saveAllUserData();
}

}  // namespace glint
