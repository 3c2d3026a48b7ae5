/*
 * Runs server::ReadContentFile on JSON files in a temporary folder and checks the title content it
 * returns. For a file that is absent, malformed or wrongly typed the result is empty and the
 * reason goes to the service log, which the fixture collects for the tests to search.
 */
#include "ContentFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TempFolder.h"

namespace server {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class ContentFileTest : public ::testing::Test {
 protected:
  glint::test::TempFolder folder_;
  std::vector<std::string> lines_;
  // The callback appends to lines_, so log_ is declared after it and destroyed before it.
  service::ServiceLog log_{
      [this](service::LogLevel, std::string_view text) { lines_.emplace_back(text); }};
};

TEST_F(ContentFileTest, ReadsATitlesContent) {
  const auto file = folder_.Write("title.json", R"({
    "titleId": "T1",
    "titleData": {"Odds": "1/4096"},
    "news": [{"newsId": "n1", "title": "Hello", "body": "Welcome",
              "timestamp": "2026-03-14T09:00:00.000Z"}],
    "statisticVersions": {"Encounters": 2}
  })");
  const auto content = ReadContentFile(file, log_);
  ASSERT_TRUE(content);
  EXPECT_EQ(content->titleId, "T1");
  EXPECT_EQ(content->titleData.at("Odds"), "1/4096");
  ASSERT_EQ(content->news.size(), 1u);
  EXPECT_EQ(content->news[0].title, "Hello");
  EXPECT_EQ(content->statisticVersions.at("Encounters"), 2u);
}

TEST_F(ContentFileTest, RefusesAFileItCannotUseAndSaysWhy) {
  struct Case {
    std::string name;
    std::string text;
    std::string reason;
  };
  const Case cases[] = {
      {"broken.json", R"({"titleId": )", "is not JSON"},
      {"mistyped.json", R"({"titleId": "T1", "titleData": ["Odds"]})", "content.titleData"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ReadContentFile(folder_.Write(c.name, c.text), log_)) << c.name;
    // Lines pile up over the cases, so each reason is worded differently: "is not JSON" can't
    // satisfy the mistyped case, which must name the field content.titleData.
    EXPECT_THAT(lines_, Contains(HasSubstr(c.reason))) << c.name;
  }
  EXPECT_FALSE(ReadContentFile(folder_.path() / "missing.json", log_));
  EXPECT_THAT(lines_, Contains(HasSubstr("Cannot open")));
}

}  // namespace
}  // namespace server
