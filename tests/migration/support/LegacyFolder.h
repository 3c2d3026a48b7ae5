#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TempFolder.h"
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
  // The bytes of the named save file, empty when there is none.
  std::vector<std::uint8_t> Bytes(const std::string& name) const;
  // The names of everything in the data folder and its "SaveData" folder, sorted.
  std::vector<std::string> Entries() const;

 private:
  TempFolder folder_;
};

}  // namespace glint::test
