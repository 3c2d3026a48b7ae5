#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exchange/HuntArchive.h"

namespace glint {

// What an archive's "format" member says.
inline constexpr std::string_view kArchiveFormat = "glint-hunts";
// The version this app writes and the only one it reads.
inline constexpr int kArchiveVersion = 1;

// Nesting deeper than this is refused: an archive of ours nests three levels.
inline constexpr std::size_t kDeepestArchiveNesting = 64;

// The games and methods that an archive's hunt may name.
class KnownHunts {
 public:
  virtual ~KnownHunts() = default;
  virtual bool HasGame(int game) const = 0;
  virtual bool HasMode(int game, int mode) const = 0;
};

struct ArchiveRead {
  std::optional<HuntArchive> archive;
  // Why the text is no archive this app can take, naming the first unfit member.
  std::string error;
};

// Reads an archive, checking every member's type and range, and the hunt's game and method
// against the known ones, so nothing unfit ever reaches the hunt or the chain list. The text is
// read as it streams past: members the archive does not use are skipped without being kept, so
// what a read holds stays near the size of the chains it takes, whatever else the file holds.
ArchiveRead ReadArchive(std::string_view text, const KnownHunts& known);

}  // namespace glint
