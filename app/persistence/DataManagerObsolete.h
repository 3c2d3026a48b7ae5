#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "persistence/legacy/GameData_1_3.h"

namespace engine {
class GameObject;
}

namespace glint {

class LegacySaveFile;
class LegacyReadError;

// A developer's view of the legacy save files: when it is made it reads them as the migration
// does and reports what it finds on the on-screen debug log. It feeds nothing to the modules
// and deletes and writes no file.
class DataManagerObsolete : public engine::Component {
 public:
  explicit DataManagerObsolete(std::string fileName = "GameInfo", std::string fileV1 = "GameInfo")
      : fileName(std::move(fileName)), fileV1(std::move(fileV1)) {}

  // The first loader made in the scene that is still there, or null.
  static DataManagerObsolete* Instance();

  void Awake() override;
  // Quits the app.
  void Quit();

  std::string fileName;
  std::string fileV1;
  // What the read found: none before it, or when the file holds no save; a fresh record after
  // a failure.
  std::optional<GameData_1_3> gameData;

 private:
  static DataManagerObsolete* FindInstance(const engine::GameObject& object);
  void ListSaveFolder(const std::string& dataFolder) const;
  void LoadCurrent(const LegacySaveFile& file);
  void LoadFirstFormat(const LegacySaveFile& file);
  void Fail(const char* line, const LegacyReadError& error);

  bool isInstance_ = false;
};

}  // namespace glint
