/*
 * Checks the outputs built for the overlay: the JSON event, the live page, the page that reloads
 * itself and the plain text file. Content supplies the same captions and values, apart from the
 * method's value, which each test passes in. The JSON event leaves markup characters as they are,
 * while the reloading page escapes them in captions and values alike.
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
  // Text that already looks escaped is escaped once more, so that a browser shows it exactly as it
  // was given. Characters outside ASCII pass through unchanged.
  for (const Case& c :
       {Case{"plain", "plain"}, Case{"a & b", "a &amp; b"}, Case{"<script>", "&lt;script&gt;"},
        Case{"\"q\"", "&quot;q&quot;"}, Case{"it's", "it&#39;s"}, Case{"&amp;", "&amp;amp;"},
        Case{"ñ 🎉", "ñ 🎉"}, Case{"", ""}})
    EXPECT_EQ(HtmlEscape(c.text), c.escaped) << c.text;
}

OverlayContent Content(const std::string& value) {
  // The method's caption has angle brackets so that the escaping of captions is tested along with
  // that of values.
  return {.encounters = {"Encounters", "42"},
          .odds = {"Odds", "1/4096"},
          .method = {"<Method>", value},
          .game = {"Game", "Gen I"},
          .elapsed = {"Duration", "00:10:00"},
          .chance = {"Chance by now", "1.0%"}};
}

TEST(OverlayTextTest, AnEventCarriesTheLookAndOnlyTheLinesShownInTheirOrder) {
  OverlayLook look{.textSize = 56, .colour = "#FFD447", .outline = false};
  // Odds and game hidden.
  look.shown[1] = false;
  // The event places the chance line between encounters and method, although Content sets it last.
  look.shown[4] = false;
  EXPECT_EQ(OverlayEventJson(Content("Wild"), look),
            R"({"lines":[{"caption":"Encounters","name":"encounters","value":"42"},)"
            R"({"caption":"Chance by now","name":"chance","value":"1.0%"},)"
            R"({"caption":"<Method>","name":"method","value":"Wild"},)"
            R"({"caption":"Duration","name":"elapsed","value":"00:10:00"}],)"
            R"("look":{"colour":"#FFD447","outline":false,"outlineColour":"#000000",)"
            R"("textSize":56}})");
  // A dark text gets a light outline.
  look.colour = "#111111";
  EXPECT_NE(OverlayEventJson(Content("Wild"), look).find(R"("outlineColour":"#FFFFFF")"),
            std::string::npos);
}

TEST(OverlayTextTest, TheLivePageSetsTextsAsTextAndNeverReloads) {
  const std::string page = OverlayLivePage();
  EXPECT_NE(page.find("new EventSource(\"/events\")"), std::string::npos);
  // A browser takes textContent as plain text, whereas innerHTML would parse a value as markup.
  EXPECT_NE(page.find("textContent = line.value"), std::string::npos);
  EXPECT_EQ(page.find("innerHTML"), std::string::npos);
  EXPECT_EQ(page.find("refresh"), std::string::npos);
}

TEST(OverlayTextTest, ThePageShowsEveryLineEscapedAndReloadsItself) {
  const std::string page = OverlayHtml(Content("<img src=x onerror=\"alert(1)\">"));
  EXPECT_NE(page.find("<meta http-equiv=\"refresh\" content=\"1\">"), std::string::npos);
  EXPECT_NE(page.find("<div class=\"method\"><span class=\"caption\">&lt;Method&gt;</span> "
                      "<span class=\"value\">&lt;img src=x onerror=&quot;alert(1)&quot;&gt;"
                      "</span></div>"),
            std::string::npos)
      << page;
  EXPECT_EQ(page.find("<img"), std::string::npos);
  for (const char* line : {"encounters", "odds", "method", "game", "elapsed"})
    EXPECT_NE(page.find(std::string("<div class=\"") + line + "\">"), std::string::npos) << line;
}

TEST(OverlayTextTest, TheTextFileHasOneCaptionedLineEach) {
  // The chance line that Content also fills is absent here, and the last line ends in a newline
  // like the others.
  EXPECT_EQ(OverlayPlainText(Content("Radar")),
            "Encounters: 42\nOdds: 1/4096\n<Method>: Radar\nGame: Gen I\nDuration: 00:10:00\n");
}

}  // namespace
}  // namespace glint
