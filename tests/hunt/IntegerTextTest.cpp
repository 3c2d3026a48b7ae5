/*
 * Checks which texts are read as a 32-bit integer and which give no value.
 */
#include "hunt/IntegerText.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Case {
  const char* text;
  std::optional<int> value;
};

TEST(ParseInt32Test, AcceptsBlanksAndOneSign) {
  // Blanks may surround the number but not split it or follow its sign. Leading zeros stay
  // decimal. The lowest value is written as a difference because 2147483648 does not fit an int
  // literal.
  const Case cases[] = {
      {"0", 0},
      {"\t 7\r\n", 7},
      {"+0", 0},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"007", 7},
      {"-2147483649", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-5", std::nullopt},
      {"--5", std::nullopt},
      {"++5", std::nullopt},
      {"+ 5", std::nullopt},
      {"1 2", std::nullopt},
      {"1.5", std::nullopt},
      {"0x10", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const Case& row : cases)
    EXPECT_EQ(glint::ParseInt32(row.text), row.value) << '"' << row.text << '"';
}

}  // namespace
