/*
 * Looks for a legacy save when the component wakes, decodes it into `gameData` and logs how that
 * went. Awake settles which loader is the instance, lists the save folder, then reads the file
 * under `fileName` or, only if there is none, the one under `fileV1`. A LegacyReadError from
 * either read ends in Fail, which logs it and leaves a default record.
 */
#include "persistence/DataManagerObsolete.h"

#include <filesystem>
#include <system_error>

#include "diagnostics/MobileDebug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "persistence/legacy/LegacyReadError.h"
#include "persistence/legacy/LegacyRecordReader.h"
#include "persistence/legacy/LegacySaveFile.h"

namespace glint {

// Searches the scene again at each call, so there is no static pointer to clear when a loader
// goes. Null when no engine is current.
DataManagerObsolete* DataManagerObsolete::Instance() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine == nullptr ? nullptr : FindInstance(engine->scene().root());
}

// Depth first: an object's own components, then its children in order. Only a loader with
// `isInstance_` set counts, so one still in Awake does not find itself.
DataManagerObsolete* DataManagerObsolete::FindInstance(const engine::GameObject& object) {
  for (const auto& component : object.components()) {
    auto* loader = dynamic_cast<DataManagerObsolete*>(component.get());
    if (loader != nullptr && loader->isInstance_) return loader;
  }
  for (const auto& child : object.children())
    if (DataManagerObsolete* found = FindInstance(*child)) return found;
  return nullptr;
}

void DataManagerObsolete::Awake() {
  // A second loader still reports, then goes.
  if (Instance() == nullptr)
    isInstance_ = true;
  else
    scene().Destroy(gameObject());

  const std::string& dataFolder = engine::Engine::Current().platform().device().persistentDataPath;
  MobileDebug::LogWarning("FileName: " + fileName + " | FileV1: " + fileV1);
  ListSaveFolder(dataFolder);
  const LegacySaveFile current(dataFolder, fileName);
  // A file under this name settles the matter even if it fails to decode; `fileV1` is not tried
  // after it.
  if (current.Exists()) {
    LoadCurrent(current);
    return;
  }
  MobileDebug::LogWarning("No se encuentra el fichero de datos");
  const LegacySaveFile firstFormat(dataFolder, fileV1);
  if (firstFormat.Exists()) LoadFirstFormat(firstFormat);
}

void DataManagerObsolete::Quit() { engine::Engine::Current().platform().RequestQuit(); }

void DataManagerObsolete::ListSaveFolder(const std::string& dataFolder) const {
  // Without a data folder there is nothing to list, and no folder is made at the file system's
  // root.
  if (dataFolder.empty()) return;
  const std::filesystem::path folder = dataFolder + "/SaveData";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    engine::LogError("Error: no se puede crear la carpeta " + folder.string() + ": " +
                     error.message());
    return;
  }
  // A folder that cannot be opened gives the end iterator, so the loop is skipped and the check
  // after it reports the error.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    MobileDebug::Log(entry.path().string());
  if (error)
    engine::LogError("Error: no se puede leer la carpeta " + folder.string() + ": " +
                     error.message());
}

void DataManagerObsolete::LoadCurrent(const LegacySaveFile& file) {
  try {
    const nrbf::Document document = file.Read();
    // Emptied only once the file has decoded. A root that is no save record then leaves no record
    // and logs "No Data", where ReadAnyFormat would have thrown and led to Fail.
    gameData.reset();
    if (HoldsSaveRecord(document)) gameData = ReadAnyFormat(document);
  } catch (const LegacyReadError& error) {
    Fail("Error: el fichero está corrupto. Se ha borrado y creado uno nuevo", error);
    return;
  }
  MobileDebug::Log("Se ha cargado el fichero de datos");
  if (!gameData)
    MobileDebug::Log("No Data");
  else if (!gameData->chains)
    MobileDebug::Log("No Chains");
  else
    MobileDebug::Log(gameData->chains->size());
}

// There is no check of the root's class beforehand, so a root other than 'GameData' ends in Fail.
void DataManagerObsolete::LoadFirstFormat(const LegacySaveFile& file) {
  engine::LogInfo("hola");
  try {
    gameData = ReadFirstFormat(file.Read());
  } catch (const LegacyReadError& error) {
    Fail("Error: el fichero antiguo v1 está corrupto.", error);
    return;
  }
  MobileDebug::Log("Se ha cargado el fichero de datos con los datos antiguos");
}

void DataManagerObsolete::Fail(const char* line, const LegacyReadError& error) {
  MobileDebug::LogError(line);
  engine::LogError(error.what());
  engine::LogError(error.source());
  gameData = GameData_1_3{};
}

}  // namespace glint
