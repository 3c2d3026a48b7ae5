#include "exchange/ChainsCsv.h"

#include <array>

#include "chains/ChainLabels.h"

namespace glint {

namespace {

// What a spreadsheet runs as a formula, or trims down to one: the ASCII starts, a space, and
// the full-width forms of = + - @ that some spreadsheets take for the ASCII ones.
constexpr std::array<std::string_view, 11> kFormulaStarts = {
    "=", "+", "-", "@", "\t", "\r", " ", "\uFF1D", "\uFF0B", "\uFF0D", "\uFF20"};
constexpr std::string_view kNeedsQuotes = ",\"\r\n";
constexpr std::string_view kRowEnd = "\r\n";
// A spreadsheet set to split rows on semicolons starts a cell after each one.
constexpr char kOtherSeparator = ';';

bool StartsAsFormula(std::string_view text) {
  for (std::string_view start : kFormulaStarts)
    if (text.starts_with(start)) return true;
  return false;
}

// The text with an apostrophe before every part a spreadsheet could run as a formula.
std::string Defused(std::string_view text) {
  std::string defused;
  std::size_t part = 0;
  while (true) {
    const std::size_t separator = text.find(kOtherSeparator, part);
    const std::string_view piece = text.substr(part, separator - part);
    if (StartsAsFormula(piece)) defused += '\'';
    defused += piece;
    if (separator == std::string_view::npos) return defused;
    defused += kOtherSeparator;
    part = separator + 1;
  }
}

}  // namespace

std::string CsvField(std::string_view text) {
  std::string field = Defused(text);
  if (field.find_first_of(kNeedsQuotes) == std::string::npos) return field;
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}
std::string ChainsToCsv(const std::vector<HuntArchive::SavedChain>& chains,
                        const ShinyManager& games) {
  std::string table = "name,encounters,game,method,saved,duration";
  table += kRowEnd;
  for (const HuntArchive::SavedChain& chain : chains) {
    table += CsvField(chain.n) + ',' + std::to_string(chain.ch) + ',' +
             CsvField(GameLabel(games, chain.g)) + ',' +
             CsvField(ModeLabel(games, chain.g, chain.m)) + ',' + CsvField(chain.d) + ',' +
             CsvField(chain.t);
    table += kRowEnd;
  }
  return table;
}

}  // namespace glint
