#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "persistence/legacy/LegacySaveFile.h"

namespace glint::test {

// A data folder of its own, removed at the end, whose "SaveData" folder holds legacy files.
class LegacyFolder {
 public:
  LegacyFolder();

  // The folder as the device reports it.
  std::string dataPath() const { return folder_.path().string(); }
  LegacySaveFile File(const std::string& name) const { return {dataPath(), name}; }
  // Writes the bytes as the named save file.
  LegacySaveFile Put(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  // Copies the named file of tests/data/legacy in as the named save file.
  LegacySaveFile PutFixture(const std::string& name, const std::string& fixture) const;

 private:
  ScratchFolder folder_;
};

}  // namespace glint::test
