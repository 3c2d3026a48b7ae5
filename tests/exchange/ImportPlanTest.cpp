/*
 * Checks when PlanImport takes an archive's hunt and how ImportSummary puts the plan into words.
 */
#include "exchange/ImportPlan.h"

#include <gtest/gtest.h>

namespace glint {
namespace {

TEST(ImportPlanTest, TheArchivesHuntIsTakenOnlyWhereNoneIsRunning) {
  // Either encounters or seconds alone make a hunt count as running; a default one counts as none.
  const HuntArchive::Hunt none{};
  const HuntArchive::Hunt counted{.chain = 4};
  const HuntArchive::Hunt timed{.seconds = 9};
  struct Case {
    HuntArchive::Hunt incoming;
    HuntArchive::Hunt current;
    bool taken;
    // Set only when the archive has a hunt that had to give way to a running one, so both flags
    // are false for an archive without a hunt.
    bool leftOut;
  };
  const Case cases[] = {{counted, none, true, false},    {timed, none, true, false},
                        {counted, counted, false, true}, {counted, timed, false, true},
                        {none, none, false, false},      {none, counted, false, false}};
  for (const Case& sample : cases) {
    const ImportPlan plan = PlanImport({.chains = {}, .hunt = sample.incoming}, sample.current);
    EXPECT_EQ(plan.hunt.has_value(), sample.taken);
    EXPECT_EQ(plan.huntLeftOut, sample.leftOut);
  }
}

TEST(ImportPlanTest, TheSummaryNamesEveryChainAdded) {
  const ImportPlan plan = PlanImport(
      {.chains = {{.n = "A"}, {.n = "B \"b\""}}, .hunt = {.chain = 12}}, HuntArchive::Hunt{});
  EXPECT_EQ(ImportSummary(plan), "2 chains: \"A\", \"B \"b\"\"; the hunt at 12 encounters");
}

}  // namespace
}  // namespace glint
