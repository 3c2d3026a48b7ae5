/*
 * Locates one save under the data folder, loads it whole and hands the bytes to the NRBF decoder,
 * or removes it. Read reports trouble as a LegacyReadError whose source tells a file problem from
 * a stream the decoder rejects, while Delete uses its return value and a log line. Only the name
 * and path are kept, so each call looks at the disk afresh.
 */
#include "persistence/legacy/LegacySaveFile.h"

#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "nrbf/Reader.h"
#include "persistence/legacy/LegacyReadError.h"

namespace glint {

namespace {
constexpr const char* kFileSource = "legacy save file";
constexpr const char* kStreamSource = "MS-NRBF reader";
}  // namespace

LegacySaveFile::LegacySaveFile(std::string_view dataFolder, std::string_view name) : name_(name) {
  if (!dataFolder.empty())
    path_ = std::string(dataFolder) + "/SaveData/" + std::string(name) + ".dat";
}

bool LegacySaveFile::Exists() const {
  std::error_code error;
  return !path_.empty() && std::filesystem::exists(path_, error);
}

nrbf::Document LegacySaveFile::Read() const {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path_, error);
  if (error)
    throw LegacyReadError(kFileSource, "cannot read " + path_.string() + ": " + error.message());
  // Checked before the buffer is allocated; a file of exactly 16 << 20 = 16777216 bytes still
  // passes.
  if (size > kMaxBytes)
    throw LegacyReadError(kFileSource, path_.string() + " holds " + std::to_string(size) +
                                           " bytes, more than the " + std::to_string(kMaxBytes) +
                                           " a save file can hold");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::ifstream in(path_, std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Also catches a file that could not be opened or that shrank after it was measured.
  if (!in || static_cast<std::uintmax_t>(in.gcount()) != size)
    throw LegacyReadError(
        kFileSource, "cannot read the " + std::to_string(size) + " bytes of " + path_.string());
  nrbf::Result<nrbf::Document> document = nrbf::Read(bytes);
  if (!document.ok()) throw LegacyReadError(kStreamSource, document.error().message);
  return std::move(document).value();
}

bool LegacySaveFile::Delete() const {
  std::error_code error;
  // A missing file makes remove return false without setting the error, hence the two messages
  // below.
  if (std::filesystem::remove(path_, error)) return true;
  engine::LogError("Error: no se puede borrar el fichero " + path_.string() + ": " +
                   (error ? error.message() : "no existe"));
  return false;
}

}  // namespace glint
