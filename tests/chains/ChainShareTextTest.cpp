/*
 * Checks the two steps behind the text a user shares about a chain. ChainShareTextId picks a
 * text's id by the number of encounters, and ChainShareText puts the chain's name and count where
 * that text says *name* and *chain*. Both are called directly on tables of cases, with no app
 * booted.
 */
#include "chains/ChainShareText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chains/Chain.h"

namespace {

TEST(ChainShareTextTest, FillsEveryPlaceholderOfTheLanguageText) {
  struct Case {
    std::string text;
    std::string name;
    int count;
    std::string expected;
  };
  // Placeholders may repeat and touch, so "*chain**chain*" with a count of 7 gives "77", while one
  // without its closing star stays as it is.
  const std::vector<Case> cases = {
      {"My hunt *name* is at *chain* encounters!", "Night run", 512,
       "My hunt Night run is at 512 encounters!"},
      {"*name*/*name* *chain**chain*", "A", 7, "A/A 77"},
      {"No placeholder", "A", 1, "No placeholder"},
      {"*nam* *chain", "A", 1, "*nam* *chain"},
      // What the user typed is shared as typed.
      {"*name*: *chain*", "*chain* & #1", 3, "*chain* & #1: 3"},
      {"¡*name* va por *chain*!", "Caza ñ", 0, "¡Caza ñ va por 0!"},
  };
  for (const Case& c : cases) {
    const glint::Chain chain(c.name, c.count, 0, 0, "", "");
    EXPECT_EQ(glint::ChainShareText(c.text, chain), c.expected) << c.text;
  }
}

TEST(ChainShareTextTest, OneEncounterHasItsOwnText) {
  struct Case {
    int encounters;
    std::string_view id;
  };
  // Exactly 1 takes the singular text. 11 and 101 are here because a rule on the last digit would
  // get them wrong.
  for (const Case& c : {Case{1, "Twitter One"}, Case{0, "Twitter"}, Case{2, "Twitter"},
                        Case{11, "Twitter"}, Case{101, "Twitter"}})
    EXPECT_EQ(glint::ChainShareTextId(c.encounters), c.id) << c.encounters;
}

}  // namespace
