#include "LegacyFolder.h"

#include <filesystem>
#include <fstream>

#include "Fixtures.h"

namespace glint::test {

LegacyFolder::LegacyFolder() { std::filesystem::create_directories(folder_.path() / "SaveData"); }

LegacySaveFile LegacyFolder::Put(const std::string& name,
                                 const std::vector<std::uint8_t>& bytes) const {
  LegacySaveFile file = File(name);
  std::ofstream(file.path(), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return file;
}

LegacySaveFile LegacyFolder::PutFixture(const std::string& name, const std::string& fixture) const {
  return Put(name, FixtureBytes(fixture));
}

}  // namespace glint::test
