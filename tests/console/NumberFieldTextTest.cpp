/*
 * Checks, text by text, which number the console's number field makes of what was typed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "console/NumberFieldText.h"

namespace glint {
namespace {

struct Typed {
  const char* text;
  std::int32_t number;
};

void PrintTo(const Typed& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class NumberFieldTextTest : public ::testing::TestWithParam<Typed> {};

TEST_P(NumberFieldTextTest, ReadsTheTypedTextAsItsNumber) {
  EXPECT_EQ(NumberFieldValue(GetParam().text), GetParam().number) << '"' << GetParam().text << '"';
}

// Signs and the decimal point are dropped, so "-5" gives 5 and "1.5" gives 15. Outer spaces are
// ignored, but a letter or an inner space makes the whole text 0, as does 2147483648, one more
// than an int32 holds.
INSTANTIATE_TEST_SUITE_P(Texts, NumberFieldTextTest,
                         ::testing::Values(Typed{"42", 42}, Typed{"12a", 0}, Typed{"1 2", 0},
                                           Typed{"-5", 5}, Typed{"", 0}, Typed{"  7 ", 7},
                                           Typed{"1.5", 15}, Typed{"+3", 3},
                                           Typed{"2147483647", 2147483647},
                                           Typed{"2147483648", 0}));

}  // namespace
}  // namespace glint
