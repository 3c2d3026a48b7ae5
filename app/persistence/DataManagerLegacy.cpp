// The migration of the save file that earlier versions kept all their state in.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "persistence/DataManager.h"
#include "persistence/PendingMigration.h"
#include "persistence/legacy/LegacyReadError.h"
#include "persistence/legacy/LegacyRecordReader.h"

namespace glint {

namespace {
using RecordReader = GameData_1_3 (*)(const nrbf::Document&);

// The record of the file, or none after the error lines. A file that cannot be read stays where
// it is: the user's data is never deleted because it could not be read.
std::optional<GameData_1_3> ReadObsolete(const LegacySaveFile& file, RecordReader read,
                                         std::string_view failure) {
  try {
    return read(file.Read());
  } catch (const LegacyReadError& error) {
    engine::LogError(failure);
    engine::LogError(error.what());
    engine::LogError(error.source());
    return std::nullopt;
  }
}

void DeleteMigrated(const LegacySaveFile& file) {
  if (file.Delete()) engine::LogInfo("Borrado el fichero antiguo " + file.path().string());
}
}  // namespace

void DataManager::LoadObsolete() {
  isObsoleteLoad = false;
  const std::string& folder = engine::Engine::Current().platform().device().persistentDataPath;
  if (Store().HasKey(kMigratedFileKey)) {
    // A file left behind (one that could not be deleted) is never read again: its old state
    // would overwrite everything saved since.
    if (const std::optional<std::string> migrated = Store().GetString(kMigratedFileKey)) {
      if (const LegacySaveFile left(folder, *migrated); left.Exists()) DeleteMigrated(left);
    } else {
      engine::LogError("Error: la marca " + std::string(kMigratedFileKey) +
                       " no es un texto; no se toca ningún fichero antiguo");
    }
    return;
  }
  LegacySaveFile current(folder, fileName);
  LegacySaveFile firstFormat(folder, fileV1);
  std::optional<GameData_1_3> record;
  if (current.Exists()) {
    // A first-format file under this name is taken as the first format.
    record = ReadObsolete(current, ReadAnyFormat,
                          "Error: el fichero está corrupto. Se ha borrado y creado uno nuevo");
    if (record) obsoleteFile_ = std::move(current);
  } else if (firstFormat.Exists()) {
    record =
        ReadObsolete(firstFormat, ReadFirstFormat, "Error: el fichero antiguo v1 está corrupto.");
    if (record) obsoleteFile_ = std::move(firstFormat);
  }
  if (!record) return;
  gameData = std::move(record);
  isObsoleteLoad = true;
  engine::LogInfo("Cargado el fichero antiguo " + obsoleteFile_->path().string());
}

const GameData_1_3* DataManager::ObsoleteRecord() {
  const DataManager* data = Instance();
  if (data == nullptr || !data->isObsoleteLoad || !data->gameData) return nullptr;
  return &*data->gameData;
}

void DataManager::CompleteObsoleteLoad() {
  if (obsoleteFile_) SaveAllUserData();
}

void DataManager::RecordObsoleteLoad() const {
  if (obsoleteFile_) Store().SetString(kMigratedFileKey, obsoleteFile_->name());
}

void DataManager::FinishObsoleteLoad(bool committed) {
  if (!obsoleteFile_) return;
  if (!committed || !LastSaveIsStored()) {
    engine::LogError("Error: los datos del fichero antiguo no se han podido guardar; se conserva " +
                     obsoleteFile_->path().string());
    return;
  }
  // A store kept only in memory would lose the migrated data at the end of this run.
  if (!Store().KeepsDataAcrossRuns()) {
    engine::LogError("Error: los datos solo se guardan en memoria; se conserva el fichero " +
                     obsoleteFile_->path().string());
    return;
  }
  // Should the deletion fail, the next start finds the mark and tries again.
  DeleteMigrated(*obsoleteFile_);
  obsoleteFile_.reset();
}

bool DataManager::LastSaveIsStored() const {
  if (userDatasToSave.empty()) return false;
  if (StoredText(kMigratedFileKey) != obsoleteFile_->name()) return false;
  for (const auto& [key, text] : userDatasToSave)
    if (StoredText(key) != text) return false;
  return true;
}

}  // namespace glint
