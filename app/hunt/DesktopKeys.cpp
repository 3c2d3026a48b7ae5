/*
 * Loads the user's key map from disk, at the start and again at each focus gain. Load begins with
 * the defaults and replaces them only once the file has been read and parsed, so each failure on
 * the way leaves a working map. An absent file is created from the default text.
 */
#include "hunt/DesktopKeys.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/Log.h"

namespace glint {

namespace {

// A folder in the file's place would read as an empty file, that is as no keys at all.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
  std::error_code error;
  // The error_code overload reports a failed lookup by returning false instead of throwing.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
}

void WriteDefault(const std::filesystem::path& file) {
  {
    std::ofstream out(file, std::ios::binary);
    out << kDefaultKeyMapText;
    // Flushing brings a write error, such as a full disk, to light before the stream is tested.
    // Leaving the block then closes the file, which Windows needs before it can be removed.
    out.flush();
    if (out) return;
  }
  // A part of the file would read as a key map of its own.
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  engine::LogError("Error: no se puede escribir el mapa de teclas " + file.string() +
                   "; se usan las teclas por defecto");
}

}  // namespace

// Joining an empty folder with the name would give a relative path in the working directory, so
// the path stays empty and Load stops at the defaults.
DesktopKeys::DesktopKeys(const std::filesystem::path& dataFolder)
    : file_(dataFolder.empty() ? std::filesystem::path() : dataFolder / kFileName) {}

void DesktopKeys::OnFocus(bool focusStatus) {
  if (focusStatus) Load();
}

void DesktopKeys::Load() {
  map_ = KeyMap::Defaults();
  if (file_.empty()) return;
  std::error_code error;
  const bool present = std::filesystem::exists(file_, error);
  // A failed lookup also returns false, so it is told apart from absence here; otherwise
  // WriteDefault could overwrite a file that exists.
  if (error) {
    engine::LogError("Error: no se puede buscar el mapa de teclas " + file_.string() + ": " +
                     error.message() + "; se usan las teclas por defecto");
    return;
  }
  if (!present) {
    WriteDefault(file_);
    return;
  }
  const std::optional<std::string> text = ReadWhole(file_);
  if (!text) {
    engine::LogError("Error: no se puede leer el mapa de teclas " + file_.string() +
                     "; se usan las teclas por defecto");
    return;
  }
  // Faulty lines do not reject the file: each is logged with its number, and the parsed map is
  // used all the same.
  KeyMap::Read read = KeyMap::Parse(*text);
  for (const KeyMap::Fault& fault : read.faults)
    engine::LogWarning(file_.string() + ", línea " + std::to_string(fault.line) + ": \"" +
                       fault.text + "\" no es TECLA = ACCIÓN; se ignora");
  map_ = std::move(read.map);
}

}  // namespace glint
