/*
 * Builds a spreadsheet table from the saved chains, one row each in their given order. Texts go
 * through CsvField, while the encounter count is written directly. An empty list gives the header
 * row alone.
 */
#include "exchange/ChainsCsv.h"

#include "chains/ChainLabels.h"

namespace glint {

namespace {

constexpr std::string_view kFormulaStarts = "=+-@\t\r";
constexpr std::string_view kNeedsQuotes = ",\"\r\n";
constexpr std::string_view kRowEnd = "\r\n";

}  // namespace

std::string CsvField(std::string_view text) {
  std::string field;
  if (!text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos) field += '\'';
  field += text;
  // The apostrophe is added before this test, so it ends up inside the quotes: =1,2 becomes
  // "'=1,2". A field needing no quotes leaves here.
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
