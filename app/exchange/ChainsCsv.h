#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exchange/HuntArchive.h"

namespace glint {

class ShinyManager;

// One field as RFC 4180 writes it: quoted when it holds a comma, a quote or a line break, its
// quotes doubled. A text a spreadsheet would run as a formula (one starting with =, +, -, @, a
// tab, a carriage return, a space or a full-width = + - @) is led by an apostrophe, so it shows
// as typed instead; so is each such part after a semicolon, where a spreadsheet may split.
std::string CsvField(std::string_view text);

// The saved chains as a spreadsheet table, a header row first, rows ending in CR LF. The game
// and method are written by name; one no longer shipped is written as its number.
std::string ChainsToCsv(const std::vector<HuntArchive::SavedChain>& chains,
                        const ShinyManager& games);

}  // namespace glint
