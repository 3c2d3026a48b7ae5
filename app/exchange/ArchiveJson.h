#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exchange/HuntArchive.h"

namespace glint {

class ShinyManager;

// The version this app writes and the only one it reads.
inline constexpr int kArchiveVersion = 1;

// The archive as a versioned JSON document.
std::string ArchiveToJson(const HuntArchive& archive);

struct ArchiveRead {
  std::optional<HuntArchive> archive;
  // Why the text is no archive this app can take, naming the first unfit member.
  std::string error;
};

// Reads an archive, checking every member's type and range, and the hunt's game and method
// against the shipped ones, so nothing unfit ever reaches the hunt or the chain list.
ArchiveRead ReadArchiveJson(std::string_view text, const ShinyManager& games);

}  // namespace glint
