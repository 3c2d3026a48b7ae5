#pragma once

#include <optional>
#include <string>

namespace glint {

// One saved chain of the legacy save file. Any of its texts may be null in the file, which is
// kept apart from an empty text.
struct ChainData {
  std::optional<std::string> name;
  // The encounter count; the file spells the member so.
  int lenght = 0;
  int game = 0;
  // The hunting method's name, not its position.
  std::optional<std::string> mode;
  std::optional<std::string> time;
  std::optional<std::string> date;

  bool operator==(const ChainData&) const = default;
};

}  // namespace glint
