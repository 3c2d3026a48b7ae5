#pragma once

#include <string>
#include <string_view>

#include "exchange/ArchiveReader.h"
#include "exchange/HuntArchive.h"

namespace glint {

class ShinyManager;

// The archive as a versioned JSON document.
std::string ArchiveToJson(const HuntArchive& archive);

// Reads an archive (see ReadArchive), its hunt checked against the shipped games and methods.
ArchiveRead ReadArchiveJson(std::string_view text, const ShinyManager& games);

}  // namespace glint
