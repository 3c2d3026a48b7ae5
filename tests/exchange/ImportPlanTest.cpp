/*
 * Checks how PlanImport weighs an incoming archive against the one kept here, and how
 * ImportSummary puts the result into words. Each test passes both archives by value, the incoming
 * one first, and looks only at the plan that comes back. The hunt and the chains are judged apart,
 * so each table leaves the other part empty.
 */
#include "exchange/ImportPlan.h"

#include <gtest/gtest.h>

namespace glint {
namespace {

TEST(ImportPlanTest, TheArchivesHuntIsTakenOnlyWhereNoneIsRunning) {
  const HuntArchive::Hunt none{};
  const HuntArchive::Hunt counted{.chain = 4};
  const HuntArchive::Hunt timed{.seconds = 9};
  struct Case {
    HuntArchive::Hunt incoming;
    HuntArchive::Hunt current;
    bool taken;
    bool leftOut;
  };
  // A count or a running time alone makes a hunt: either is taken over an empty one, and either on
  // this side keeps an incoming hunt out. An empty incoming hunt is neither taken nor reported as
  // left out.
  const Case cases[] = {{counted, none, true, false},    {timed, none, true, false},
                        {counted, counted, false, true}, {counted, timed, false, true},
                        {none, none, false, false},      {none, counted, false, false}};
  for (const Case& sample : cases) {
    const ImportPlan plan =
        PlanImport({.chains = {}, .hunt = sample.incoming}, {.chains = {}, .hunt = sample.current});
    EXPECT_EQ(plan.hunt.has_value(), sample.taken);
    EXPECT_EQ(plan.huntLeftOut, sample.leftOut);
  }
}

TEST(ImportPlanTest, OnlyChainsNotKeptWithEveryValueTheSameAreAdded) {
  using Chains = std::vector<HuntArchive::SavedChain>;
  const HuntArchive::SavedChain a{.n = "A", .ch = 5, .g = 1, .m = 2, .d = "d", .t = "00:00:05"};
  // Copies the base chain and sets one field through a member pointer, so each pair below differs
  // in exactly one value.
  const auto changed = [&a](auto member, auto value) {
    HuntArchive::SavedChain chain = a;
    chain.*member = value;
    return chain;
  };
  struct Case {
    Chains incoming;
    Chains kept;
    Chains added;
    // Incoming chains that found an equal one here. Together with those added they make up the
    // incoming total: {a, a} against {a} gives 1 + 1.
    std::size_t alreadyKept;
  };
  const Case cases[] = {
      {{a}, {a}, {}, 1},
      {{a}, {}, {a}, 0},
      // Each value tells two chains apart.
      {{changed(&HuntArchive::SavedChain::n, "B")},
       {a},
       {changed(&HuntArchive::SavedChain::n, "B")},
       0},
      {{changed(&HuntArchive::SavedChain::ch, 6)},
       {a},
       {changed(&HuntArchive::SavedChain::ch, 6)},
       0},
      {{changed(&HuntArchive::SavedChain::t, "00:00:06")},
       {a},
       {changed(&HuntArchive::SavedChain::t, "00:00:06")},
       0},
      {{changed(&HuntArchive::SavedChain::u, "2027-01-02T22:34:00Z")},
       {a},
       {changed(&HuntArchive::SavedChain::u, "2027-01-02T22:34:00Z")},
       0},
      // Two equal chains in the file against one kept here: one is new.
      {{a, a}, {a}, {a}, 1},
      {{a, a}, {a, a}, {}, 2},
  };
  for (const Case& sample : cases) {
    const ImportPlan plan =
        PlanImport({.chains = sample.incoming, .hunt = {}}, {.chains = sample.kept, .hunt = {}});
    EXPECT_EQ(plan.chains, sample.added);
    EXPECT_EQ(plan.chainsAlreadyKept, sample.alreadyKept);
  }
}

TEST(ImportPlanTest, TheSummaryNamesEveryChainAddedAndCountsThoseKept) {
  const HuntArchive kept{.chains = {{.n = "Kept"}}, .hunt = {}};
  const ImportPlan plan = PlanImport(
      {.chains = {{.n = "A"}, {.n = "Kept"}, {.n = "B \"b\""}}, .hunt = {.chain = 12}}, kept);
  // Added chains are named in the order of the incoming archive, with quotes inside a name left
  // unescaped.
  EXPECT_EQ(ImportSummary(plan),
            "2 chains: \"A\", \"B \"b\"\"; the hunt at 12 encounters; 1 chain was already kept");
}

}  // namespace
}  // namespace glint
