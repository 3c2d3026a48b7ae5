/*
 * Drives the backend console by the labels of its controls and checks both the texts it draws and
 * the requests it sends. Press and Fill run a few frames themselves, so results can be checked
 * straight after them. Where an answer matters, it is given to recorder_ before the press that
 * sends the request.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "ConsoleFixture.h"

namespace glint::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// In ImGui the part of a label after ## identifies the control but is not displayed. The button
// pressed as Remove##score therefore reads Remove, and counting that text counts the listed names.
// Score and score differ in case and are two names.
TEST_F(ConsoleFixture, AStatisticNameAddedTwiceIsListedOnce) {
  Press("Statistics");
  Fill("statName", "score");
  Press("Add##statistic");
  Press("Add##statistic");
  EXPECT_EQ(Count("Remove"), 1);
  Fill("statName", "Score");
  Press("Add##statistic");
  EXPECT_EQ(Count("Remove"), 2);
  Press("Remove##score");
  EXPECT_EQ(Count("Remove"), 1);
}

// The text put into the field, and the number expected both on screen and in the request.
struct TypedNumber {
  const char* typed;
  const char* sent;
};

void PrintTo(const TypedNumber& c, std::ostream* out) { *out << '"' << c.typed << '"'; }

// Adds the parameter to the existing fixture, so the parameterised test can use its Press, Fill
// and Count.
class ConsoleNumberFieldTest : public ConsoleFixture,
                               public ::testing::WithParamInterface<TypedNumber> {};

// What the field shows is what the update sends.
TEST_P(ConsoleNumberFieldTest, HoldsOnlyTheNumberItReadsAs) {
  Press("Statistics");
  Fill("statName", "score");
  Fill("version", GetParam().typed);
  Fill("value", GetParam().typed);
  Press("Update");
  ASSERT_EQ(recorder_.sentTexts().size(), 1u);
  EXPECT_THAT(recorder_.sentTexts()[0], HasSubstr(std::string("\"value\":") + GetParam().sent +
                                                  ",\"version\":" + GetParam().sent));
  // Both fields were given the same text, so the cleaned number must appear twice.
  EXPECT_EQ(Count(GetParam().sent), 2);
}

// Text that is not wholly a number becomes 0, so 12a does not pass as 12; a minus sign is dropped,
// so -5 becomes 5.
INSTANTIATE_TEST_SUITE_P(Typed, ConsoleNumberFieldTest,
                         ::testing::Values(TypedNumber{"12a", "0"}, TypedNumber{"1 2", "0"},
                                           TypedNumber{"-5", "5"}, TypedNumber{"31", "31"}));

TEST_F(ConsoleFixture, StatisticsAnswerFillsTheTable) {
  recorder_.Succeed(service::StatisticsResult{.statistics = {{"score", 40, 3}, {"wins", 7, 1}}});
  Press("Statistics");
  Fill("statName", "score");
  Press("Add##statistic");
  Press("Search Statistics");
  EXPECT_THAT(recorder_.sentTexts(), ElementsAre(HasSubstr("\"statisticNames\":[\"score\"]")));
  // Only score was asked for, but wins must appear too: the table shows what the answer holds, not
  // the list of requested names.
  for (const char* cell : {"score", "40", "3", "wins", "7", "1"}) EXPECT_TRUE(Shows(cell)) << cell;
}

TEST_F(ConsoleFixture, TitleDataAnswerShowsInTheReadOnlyValues) {
  // The value is itself JSON text, which the page has to parse before it can show the three
  // amounts.
  recorder_.Succeed(service::KeyValueResult{
      .data = {{"HalvethServerGUI+Coins", R"({"gems":3,"gold":20,"tokens":100})"}}});
  Press("Player Data");
  Press("Get Title Data");
  EXPECT_TRUE(Shows("Gems: 3"));
  EXPECT_TRUE(Shows("Gold: 20"));
  EXPECT_TRUE(Shows("Token: 100"));
}

TEST_F(ConsoleFixture, UserDataIsSentAsTheExampleRecord) {
  Press("Player Data");
  Fill("coins.gems", "8");
  Fill("coins.tokens", "-2");
  Press("Set User Data");
  ASSERT_EQ(recorder_.sentTexts().size(), 1u);
  // The record travels as a JSON string inside the request, hence the escaped quotes. The gold
  // field was never filled and goes out as 0, and -2 loses its sign.
  EXPECT_THAT(recorder_.sentTexts()[0],
              HasSubstr(R"("HalvethServerGUI+Coins":"{\"gems\":8,\"gold\":0,\"tokens\":2}")"));
}

}  // namespace
}  // namespace glint::test
