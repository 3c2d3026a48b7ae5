/*
 * Parses small XML texts into a Language and checks the entries, the lookups and the reasons given
 * for a refusal. Tests with valid input go through ParseOrFail and then read the texts or call
 * GetTextById; the refusal test calls Parse directly to see its error. The fixture supplies the
 * live engine whose log receives the lookup errors.
 */
#include "localisation/Language.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LocalisationFixture.h"

namespace {

using glint::Language;
using glint::test::TableXml;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using LanguageType = Language::LanguageType;

class LanguageTest : public glint::test::LocalisationFixture {
 protected:
  // A failed parse is recorded as a test failure with its reason and yields an empty table.
  // ASSERT_TRUE cannot be used here, since it returns without a value.
  Language ParseOrFail(std::string_view xml) {
    std::string error;
    std::optional<Language> table = Language::Parse(xml, error);
    EXPECT_TRUE(table.has_value()) << error;
    return table.value_or(Language{});
  }
};

TEST_F(LanguageTest, TheThreeStandInCharactersBecomeAngleBracketsAndALineBreak) {
  const Language table =
      ParseOrFail(TableXml({{"Mixed", "a$b\u20ACc@d"}, {"Tag", "$b\u20AC!$/b\u20AC"}}));
  EXPECT_EQ(table.GetTextById("Mixed", LanguageType::UI), "a<b>c\nd");
  EXPECT_EQ(table.GetTextById("Tag", LanguageType::UI), "<b>!</b>");
}

TEST_F(LanguageTest, LookupIsExactAndTakesTheFirstOfTwoEqualIdentifiers) {
  const Language table =
      ParseOrFail(TableXml({{"Save", "first"}, {"Save", "second"}, {"save ", "x"}}));
  EXPECT_EQ(table.GetTextById("Save", LanguageType::UI), "first");
  // The second "Save" is not reported; the first match simply ends the search.
  EXPECT_THAT(log_, IsEmpty());

  // Case and trailing spaces count: "save" matches neither "Save" nor the stored "save ", and
  // "Save " matches none of the three.
  EXPECT_EQ(table.GetTextById("save", LanguageType::UI), "Null");
  EXPECT_EQ(table.GetTextById("Save ", LanguageType::UI), "Null");
  EXPECT_THAT(log_, ElementsAre("error No se ha encontrado la palabra con ID: save",
                                "error No se ha encontrado la palabra con ID: Save "));
}

TEST_F(LanguageTest, ReadsEntriesInFileOrderWithEscapesAndSkipsForeignNodes) {
  const Language table = ParseOrFail(
      "<Language author=\"x\"><Meta/><Texts>"
      "<Text Id=\"A\" Value=\"Fish &amp; chips &#233;t&#xE9;\" Extra=\"ignored\"/>"
      "<Note Id=\"N\" Value=\"not an entry\"/>"
      "<Text Value=\"no id\"/>"
      "<Text Id=\"B\"/>"
      "</Texts></Language>");
  // Only the three Text elements count; Meta and Note are passed over. This must hold before the
  // entries are indexed.
  ASSERT_EQ(table.texts.size(), 3u);
  EXPECT_EQ(table.texts[0].id, "A");
  EXPECT_EQ(table.texts[0].value, "Fish & chips \u00E9t\u00E9");
  // Missing attributes read as empty texts, never as a crash.
  EXPECT_EQ(table.texts[1].id, "");
  EXPECT_EQ(table.texts[1].value, "no id");
  // An entry without a value is still found, so it gives an empty text and not the "Null" of a
  // missing identifier.
  EXPECT_EQ(table.GetTextById("B", LanguageType::UI), "");
}

// A table whose entries sit inside elements nested that deep.
std::string NestedTable(int depth) {
  // A depth of 2 gives <a><a></a></a> inside Texts: well-formed, so only the nesting can be the
  // reason for a refusal.
  std::string opening;
  std::string closing;
  for (int level = 0; level < depth; ++level) {
    opening += "<a>";
    closing += "</a>";
  }
  return "<Language><Texts>" + opening + closing + "</Texts></Language>";
}

TEST_F(LanguageTest, ATextThatIsNotATableIsRefusedWithItsFault) {
  // Deep enough to overflow the stack of a copy that follows the nesting.
  const std::string nested = NestedTable(100'000);
  struct Case {
    const char* what;
    const char* xml;
    // A fragment of the expected message, which leaves offsets and limits free to change.
    const char* fault;
  };
  for (const Case& c : {
           Case{"empty", "", "No document element"},
           Case{"cut short", "<Language><Texts><Text Id=\"A\"", "at offset"},
           Case{"unclosed", "<Language><Texts></Language>", "at offset"},
           Case{"another root", "<Table><Texts/></Table>", "not <Language>"},
           Case{"no Texts", "<Language><Text Id=\"A\" Value=\"B\"/></Language>", "no <Texts>"},
           Case{"nested too deep", nested.c_str(), "nest deeper than"},
       }) {
    std::string error;
    EXPECT_FALSE(Language::Parse(c.xml, error).has_value()) << c.what;
    EXPECT_THAT(error, HasSubstr(c.fault)) << c.what;
  }
}

}  // namespace
