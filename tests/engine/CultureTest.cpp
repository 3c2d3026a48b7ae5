/*
 * Checks the table behind a culture: the decimal separator and date pattern that go with a
 * language name or a locale, and what comes back when either is unknown.
 */
#include "engine/Culture.h"

#include <gtest/gtest.h>

namespace {

using engine::Culture;

TEST(CultureTest, ALanguageGivesItsLanguageAndNumberWriting) {
  const struct {
    const char* language;
    const char* decimalSeparator;
  } cases[] = {{"English", "."}, {"Spanish", ","},  {"German", ","},
               {"French", ","},  {"Japanese", "."}, {"ChineseTraditional", "."}};
  for (const auto& testCase : cases) {
    const Culture culture = Culture::ForLanguage(testCase.language);
    EXPECT_EQ(culture.language, testCase.language);
    EXPECT_EQ(culture.decimalSeparator, testCase.decimalSeparator) << testCase.language;
    EXPECT_FALSE(culture.shortDatePattern.empty());
  }
}

TEST(CultureTest, AnUnknownLanguageNameFallsBackToEnglish) {
  EXPECT_EQ(Culture::ForLanguage("Klingon").language, "English");
}

TEST(CultureTest, ALocaleNamesItsLanguage) {
  // Both "-" and "_" separate the parts. Chinese is told apart by its script if given, as in
  // zh-Hant-TW, or else by region, as in zh_CN. An unrecognised locale gives "Unknown", unlike an
  // unrecognised language name, while an empty one gives English.
  const struct {
    const char* locale;
    const char* language;
  } cases[] = {{"es-ES", "Spanish"},
               {"pt_BR", "Portuguese"},
               {"nb-NO", "Norwegian"},
               {"zh-Hant-TW", "ChineseTraditional"},
               {"zh_CN", "ChineseSimplified"},
               {"sr", "SerboCroatian"},
               {"tlh", "Unknown"},
               {"", "English"}};
  for (const auto& testCase : cases)
    EXPECT_EQ(Culture::ForLocale(testCase.locale).language, testCase.language) << testCase.locale;
}

TEST(CultureTest, DatePatternsFollowTheLocale) {
  // The region decides here: the US pattern puts the month first and does not pad it.
  EXPECT_EQ(Culture::ForLocale("en_US").shortDatePattern, "M/d/yy");
  EXPECT_EQ(Culture::ForLocale("de_DE").shortDatePattern, "dd.MM.yy");
}

}  // namespace
