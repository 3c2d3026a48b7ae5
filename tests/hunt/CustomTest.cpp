/*
 * Checks the method whose odds the user types in: the odds and charm rolls go in as text through
 * ShinyManager and come out through the selected Mode and OddsText. Input that is refused must
 * leave the earlier values standing and report an error. Accepted odds are announced to
 * subscribers with the current chain.
 */
#include <gtest/gtest.h>

#include <string>

#include "GamesFile.h"
#include "HuntApp.h"
#include "HuntJournal.h"
#include "hunt/Custom.h"
#include "hunt/OddsText.h"
#include "hunt/ShinyManager.h"

namespace {

using glint::test::GameEntry;
using glint::test::GamesFileText;
using glint::test::HuntApp;
using glint::test::MethodEntry;

// Place of "Custom" in the method list built below, after "Wild" at 0; the two must change
// together.
constexpr int kCustomMode = 1;

std::string GameWithCustom() {
  return GamesFileText(
      {GameEntry("Alpha", "VII", 0, 0, {MethodEntry("Wild"), MethodEntry("Custom")})});
}

TEST(CustomTest, TheOddsAreTheUsersOneInNAndTheCharmRollsAsSet) {
  // Charm rolls are combined as independent tries, not multiplied: two rolls at 1/100 give 1 -
  // 0.99 * 0.99 = 0.0199, shown as 1.99% and 1/50. Likewise three rolls at 1/4096 come to about
  // 1/1365.67, hence 1/1366. Without the charm the rolls have no effect, as 683 with 3 rolls
  // shows.
  const struct {
    const char* odds;
    const char* rolls;
    bool charm;
    const char* shownOdds;
    const char* shownPercent;
  } cases[] = {
      {"683", "3", false, "1/683", "0.146%"},  {"4096", "3", true, "1/1366", "0.073%"},
      {"4096", "1", true, "1/4096", "0.024%"}, {"8192", "8", true, "1/1024", "0.098%"},
      {"1", "3", false, "1/1", "100%"},        {"100", "2", true, "1/50", "1.99%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.odds) + " with " + c.rolls + " rolls");
    HuntApp app(GameWithCustom());
    app.Select(0, kCustomMode);
    app.hunt().ChangeCustomOdds(c.odds);
    app.hunt().ChangeCustomCharmRolls(c.rolls);
    if (c.charm) app.hunt().ChangeShinyCharmValue();
    const glint::Mode& mode = *app.hunt().mode();
    EXPECT_EQ(glint::OddsText(mode, c.charm, 0, false, "."), c.shownOdds);
    EXPECT_EQ(glint::OddsText(mode, c.charm, 0, true, "."), c.shownPercent);
  }
}

TEST(CustomTest, OddsThatAreNoWholeNumberFromOneAreRefusedAndSaid) {
  for (const char* typed : {"0", "-5", "many", ""}) {
    SCOPED_TRACE(typed);
    HuntApp app(GameWithCustom());
    app.Select(0, kCustomMode);
    // Valid odds go in first, so a refusal can be told from a fall back to a default. The rolls
    // are never set, so they must still hold their default.
    app.hunt().ChangeCustomOdds("683");
    app.hunt().ChangeCustomCharmRolls(typed);
    app.hunt().ChangeCustomOdds(typed);
    EXPECT_EQ(app.hunt().details().customOdds, 683);
    EXPECT_EQ(app.hunt().details().customCharmRolls, glint::HuntDetails::kDefaultCustomCharmRolls);
    EXPECT_FALSE(app.errors().empty());
  }
}

TEST(CustomTest, NewOddsAreAnnouncedSoTheScreenRedraws) {
  HuntApp app(GameWithCustom());
  app.Select(0, kCustomMode);
  app.hunt().SetChain(12);
  // Starts at a value no chain has, so a missing announcement cannot pass for one.
  int announced = -1;
  engine::Subscription odds =
      app.hunt().onProbabilityChanged.Subscribe([&announced](int chain) { announced = chain; });
  app.hunt().ChangeCustomOdds("512");
  EXPECT_EQ(announced, 12);
  // Probability is in percent, so one in 512 is 100 / 512, about 0.195.
  EXPECT_FLOAT_EQ(app.hunt().mode()->Probability(false, 12), 100.0f / 512);
}

}  // namespace
