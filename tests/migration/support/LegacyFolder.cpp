/*
 * Fills, reads and lists a temporary data folder for one test. Paths of single files come from
 * File(), so LegacySaveFile alone decides where a name lies under the data folder.
 */
#include "LegacyFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Fixtures.h"

namespace glint::test {

// The subfolder must exist before Put, because opening an output stream does not create
// directories.
LegacyFolder::LegacyFolder() { std::filesystem::create_directories(folder_.path() / "SaveData"); }

LegacySaveFile LegacyFolder::Put(const std::string& name,
                                 const std::vector<std::uint8_t>& bytes) const {
  LegacySaveFile file = File(name);
  // The stream is a temporary that closes at the end of this statement, so the bytes are flushed
  // before the file is handed back. An existing file is replaced.
  std::ofstream(file.path(), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return file;
}

LegacySaveFile LegacyFolder::PutFixture(const std::string& name, const std::string& fixture) const {
  return Put(name, FixtureBytes(fixture));
}

std::vector<std::uint8_t> LegacyFolder::Bytes(const std::string& name) const {
  std::ifstream in(File(name).path(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> LegacyFolder::Entries() const {
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path()))
    entries.push_back(std::filesystem::relative(entry.path(), folder_.path()).string());
  // Directory iteration has no specified order, so sorting is what makes the list comparable.
  // "SaveData" is itself an entry.
  std::sort(entries.begin(), entries.end());
  return entries;
}

}  // namespace glint::test
