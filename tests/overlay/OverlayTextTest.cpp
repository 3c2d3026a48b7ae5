/*
 * Checks the two texts built from the same overlay content: an HTML page, where captions and
 * values are escaped, and a plain text file, where they are not. HtmlEscape is tested alone first
 * and then through the page.
 */
#include "overlay/OverlayText.h"

#include <gtest/gtest.h>

namespace glint {
namespace {

TEST(OverlayTextTest, EveryCharacterHtmlGivesAMeaningIsEscaped) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // Text that already looks escaped is escaped again, so "&amp;" becomes "&amp;amp;" and shows as
  // typed. Characters outside ASCII pass unchanged.
  for (const Case& c :
       {Case{"plain", "plain"}, Case{"a & b", "a &amp; b"}, Case{"<script>", "&lt;script&gt;"},
        Case{"\"q\"", "&quot;q&quot;"}, Case{"it's", "it&#39;s"}, Case{"&amp;", "&amp;amp;"},
        Case{"ñ 🎉", "ñ 🎉"}, Case{"", ""}})
    EXPECT_EQ(HtmlEscape(c.text), c.escaped) << c.text;
}

// The method caption holds markup too, so the page must escape captions as well as values.
OverlayContent Content(const std::string& value) {
  return {.encounters = {"Encounters", "42"},
          .odds = {"Odds", "1/4096"},
          .method = {"<Method>", value},
          .game = {"Game", "Gen I"},
          .elapsed = {"Duration", "00:10:00"}};
}

TEST(OverlayTextTest, ThePageShowsEveryLineEscapedAndReloadsItself) {
  const std::string page = OverlayHtml(Content("<img src=x onerror=\"alert(1)\">"));
  EXPECT_NE(page.find("<meta http-equiv=\"refresh\" content=\"1\">"), std::string::npos);
  EXPECT_NE(page.find("<div class=\"method\"><span class=\"caption\">&lt;Method&gt;</span> "
                      "<span class=\"value\">&lt;img src=x onerror=&quot;alert(1)&quot;&gt;"
                      "</span></div>"),
            std::string::npos)
      << page;
  // No raw tag may survive anywhere in the page, not just in the method line.
  EXPECT_EQ(page.find("<img"), std::string::npos);
  for (const char* line : {"encounters", "odds", "method", "game", "elapsed"})
    EXPECT_NE(page.find(std::string("<div class=\"") + line + "\">"), std::string::npos) << line;
}

TEST(OverlayTextTest, TheTextFileHasOneCaptionedLineEach) {
  EXPECT_EQ(OverlayPlainText(Content("Radar")),
            "Encounters: 42\nOdds: 1/4096\n<Method>: Radar\nGame: Gen I\nDuration: 00:10:00\n");
}

}  // namespace
}  // namespace glint
