/*
 * Maps a title and key, or an escaped URL path, to a regular file under the root folder. Read
 * undoes the escapes first, so Inside judges the path as it will be opened.
 */
#include "ContentFolder.h"

#include <fstream>
#include <sstream>

namespace server {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Turns `%2F` into 2 * 16 + 15 = 47, a slash. An escape cut short, as in `a%2`, or with a non-hex
// digit fails the whole text.
std::optional<std::string> Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      plain.push_back(text[i]);
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexDigit(text[i + 1]);
    const int low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    plain.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return plain;
}

}  // namespace

std::optional<std::filesystem::path> ContentFolder::Inside(std::string_view relative) const {
  if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
  // Normalizing leaves `..` only at the front: `a/../b` becomes `b`, while `a/../../b` becomes
  // `../b` and is refused.
  const std::filesystem::path path = std::filesystem::path(relative).lexically_normal();
  if (path.is_absolute() || path.empty() || *path.begin() == "..") return std::nullopt;
  std::error_code error;
  const std::filesystem::path file = root_ / path;
  // The error overload does not throw; a failed lookup counts as no file.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return file;
}

bool ContentFolder::Holds(std::string_view titleId, std::string_view key) const {
  return Inside(std::string(titleId) + "/" + std::string(key)).has_value();
}

std::optional<std::string> ContentFolder::Read(std::string_view urlPath) const {
  const auto relative = Unescaped(urlPath);
  if (!relative) return std::nullopt;
  const auto file = Inside(*relative);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

}  // namespace server
