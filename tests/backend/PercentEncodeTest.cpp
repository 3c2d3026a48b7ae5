/*
 * Checks that percent-encoding keeps unreserved characters and turns any other byte into a percent
 * sign and two upper-case hex digits.
 */
#include "backend/PercentEncode.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct Case {
  std::string_view text;
  std::string_view encoded;
};

TEST(PercentEncodeTest, KeepsUnreservedCharactersAndEncodesEveryOtherByte) {
  using namespace std::string_view_literals;
  // Encoding goes byte by byte, so one character can give several groups: ñ is C3 B1 in UTF-8 and
  // becomes %C3%B1. The sv suffix keeps the length of the text with a leading NUL, which would
  // otherwise end it at once.
  const Case cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"fish & chips", "fish%20%26%20chips"},
      {"#shinyhunting", "%23shinyhunting"},
      {"1+1=2", "1%2B1%3D2"},
      {"100%", "100%25"},
      {"?/:@!*'()[];,$", "%3F%2F%3A%40%21%2A%27%28%29%5B%5D%3B%2C%24"},
      {"a\nb", "a%0Ab"},
      {"ñ", "%C3%B1"},
      {"\u2728", "%E2%9C%A8"},
      {"\U0001F389", "%F0%9F%8E%89"},
      {"\0x"sv, "%00x"},
      // Bytes that are no valid UTF-8 are encoded as they are, not dropped.
      {"\xFF\xC3", "%FF%C3"},
  };
  for (const Case& c : cases) EXPECT_EQ(glint::PercentEncode(c.text), c.encoded) << c.text;
}

}  // namespace
