/*
 * Checks which tags the rich text parser accepts and how it splits a text into runs of one style.
 * Stripping and parsing are tested apart: the first by the text left over, the second by the style
 * of each run.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace {

using engine::ui::Color;
using engine::ui::ParseRichText;
using engine::ui::StripRichText;
using engine::ui::TextRun;

TEST(RichTextTest, StripsOnlyTheTagsItUnderstands) {
  // A tag that is unknown, malformed or closes nothing stays as visible text, and so does the
  // closing tag of a rejected opening. An opening tag that is never closed still vanishes.
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"plain", "plain"},
      {"<b>bold</b> and <i>italic</i>", "bold and italic"},
      {"<color=#FF0000>red</color>", "red"},
      {"<size=20>small</size>", "small"},
      {"a < b and c > d", "a < b and c > d"},
      {"<unknown>x</unknown>", "<unknown>x</unknown>"},
      {"<color=#XYZ>x</color>", "<color=#XYZ>x</color>"},
      {"</b>not opened", "</b>not opened"},
      {"<b>never closed", "never closed"},
  };
  for (const auto& testCase : cases) EXPECT_EQ(StripRichText(testCase.text), testCase.shown);
}

TEST(RichTextTest, NestedTagsCombineAndCloseInOrder) {
  // Each tag starts a new run. "c" is bold from the outer tag and coloured from the inner one,
  // whose last two hex digits, 80, are an alpha of 128 out of 255; "d" loses the colour but stays
  // bold.
  const auto runs = ParseRichText("a<b>b<color=#00FF0080>c</color>d</b>e");
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0], (TextRun{"a", false, false, {}, {}}));
  EXPECT_EQ(runs[1], (TextRun{"b", true, false, {}, {}}));
  EXPECT_EQ(runs[2].text, "c");
  EXPECT_TRUE(runs[2].bold);
  ASSERT_TRUE(runs[2].color.has_value());
  EXPECT_FLOAT_EQ(runs[2].color->g, 1.0f);
  EXPECT_NEAR(runs[2].color->a, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(runs[3], (TextRun{"d", true, false, {}, {}}));
  EXPECT_EQ(runs[4], (TextRun{"e", false, false, {}, {}}));
}

}  // namespace
