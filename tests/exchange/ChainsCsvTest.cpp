/*
 * Checks the chain table as a spreadsheet would meet it. CsvField prepares one text, and
 * ChainsToCsv builds the header and one row per chain.
 */
#include "exchange/ChainsCsv.h"

#include <gtest/gtest.h>

#include "ShippedGames.h"

namespace glint {
namespace {

TEST(ChainsCsvTest, FieldsAreQuotedAndFormulasDefused) {
  struct Case {
    std::string text;
    std::string field;
  };
  // Commas, quotes and line breaks put the field in quotes, with inner quotes doubled. An
  // apostrophe goes before a formula sign, blank or tab that starts the text or follows a
  // semicolon, as some spreadsheets split there: "=a;+b" becomes "'=a;'+b".
  const Case cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
      {"=1+1", "'=1+1"},
      {"+33 6", "'+33 6"},
      {"-5", "'-5"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tTab", "'\tTab"},
      {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
      {"a=b", "a=b"},
      {" =1+1", "' =1+1"},
      {" x", "' x"},
      {"\uFF1D1+1", "'\uFF1D1+1"},
      {"\uFF20SUM(A1)", "'\uFF20SUM(A1)"},
      {"a;=1+1", "a;'=1+1"},
      {"a;b;-2;", "a;b;'-2;"},
      {";@x", ";'@x"},
      {"=a;+b", "'=a;'+b"},
      {"x; =1,y", "\"x;' =1,y\""},
      {"ñ 🎉", "ñ 🎉"},
  };
  for (const Case& sample : cases) EXPECT_EQ(CsvField(sample.text), sample.field) << sample.text;
}

TEST(ChainsCsvTest, OneRowAChainWithTheGameAndMethodByName) {
  // No shipped game has number 99, so that row keeps the bare numbers 99 and 3.
  const std::vector<HuntArchive::SavedChain> chains = {
      {.n = "Fish, chips", .ch = 42, .g = 0, .m = 1, .d = "3/1/26", .t = "00:10:00"},
      {.n = "Gone", .ch = 7, .g = 99, .m = 3, .d = "3/2/26", .t = "-00:00:05"}};
  EXPECT_EQ(ChainsToCsv(chains, test::ShippedGames()),
            "name,encounters,game,method,saved,duration\r\n"
            "\"Fish, chips\",42,Gen I,Soft Reset,3/1/26,00:10:00\r\n"
            "Gone,7,99,3,3/2/26,'-00:00:05\r\n");
}

}  // namespace
}  // namespace glint
