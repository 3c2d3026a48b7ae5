/*
 * Checks how chains and hunts from a local and a cloud copy are brought together, on plain values
 * without an app. ChainsMissingHere gives the cloud's chains that have no equal among the local
 * ones. LostHuntChain turns the hunt that was not kept into a saved chain, or into nothing when
 * that would save no new information.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chains/CopiesMerge.h"

namespace glint {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Everything but the name and count is fixed, so two chains built with the same arguments are
// equal field for field. A test changes one field afterwards to make them differ.
SavedChain Chain(const std::string& name, int count = 10) {
  return {.n = name, .ch = count, .g = 2, .m = 1, .d = "3/1/26 10:00 AM", .t = "00:10:00"};
}

// Keeps the order of the chains, so the expected lists also check the order in which chains are
// added.
std::vector<std::string> Names(const std::vector<SavedChain>& chains) {
  std::vector<std::string> names;
  for (const SavedChain& chain : chains) names.push_back(chain.n);
  return names;
}

TEST(ChainsMissingHereTest, AddsTheCloudsChainsThatNoChainHereMatchesFieldForField) {
  SavedChain renamedCount = Chain("A");
  renamedCount.ch = 11;
  SavedChain otherDate = Chain("A");
  otherDate.d = "3/2/26 10:00 AM";
  struct Case {
    const char* what;
    std::vector<SavedChain> local;
    std::vector<SavedChain> cloud;
    std::vector<std::string> added;
  };
  // Each local chain answers for one cloud chain at most: one A here against two there adds one A,
  // and two here against one there adds none. Position plays no part in matching, and the added
  // chains keep the cloud's order.
  const Case cases[] = {
      {"the same chains", {Chain("A"), Chain("B")}, {Chain("B"), Chain("A")}, {}},
      {"chains saved on each side",
       {Chain("A"), Chain("L")},
       {Chain("A"), Chain("C1"), Chain("C2")},
       {"C1", "C2"}},
      {"nothing here", {}, {Chain("A"), Chain("B")}, {"A", "B"}},
      {"nothing in the cloud", {Chain("A")}, {}, {}},
      {"one field differs", {Chain("A")}, {renamedCount, otherDate}, {"A", "A"}},
      {"two equal chains in the cloud, one here", {Chain("A")}, {Chain("A"), Chain("A")}, {"A"}},
      {"two equal chains here, one in the cloud", {Chain("A"), Chain("A")}, {Chain("A")}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Names(ChainsMissingHere(c.local, c.cloud)), c.added) << c.what;
}

TEST(ChainsMissingHereTest, MatchesAHundredThousandChainsOnEachSide) {
  std::vector<SavedChain> local;
  std::vector<SavedChain> cloud;
  // Here stand hunts 0 to 99,999 and in the cloud 1 to 100,000, so all but the last cloud chain
  // have a match. Comparing every pair would take up to ten thousand million comparisons, which
  // would make this test very slow.
  for (int i = 0; i < 100'000; ++i) {
    local.push_back(Chain("Hunt " + std::to_string(i), i));
    cloud.push_back(Chain("Hunt " + std::to_string(i + 1), i + 1));
  }
  EXPECT_THAT(Names(ChainsMissingHere(local, cloud)), ElementsAre("Hunt 100000"));
}

TEST(LostHuntChainTest, KeepsTheLosingHuntAsANamedChainOnlyWhenItCountedSomethingElse) {
  const HuntCopy kept{.game = 2, .mode = 1, .shinyCharm = false, .chain = 40, .seconds = 600};
  struct Case {
    const char* what;
    HuntCopy lost;
    // The kept chain's duration, or null when no chain is kept.
    const char* duration;
  };
  // The duration is the lost hunt's seconds written as hours, minutes and seconds: 700 = 11 * 60 +
  // 40 gives "00:11:40". Time without a count is still worth keeping, as the last case shows with
  // 90 seconds.
  const Case cases[] = {
      {"the very hunt going on here", kept, nullptr},
      {"nothing counted", HuntCopy{.game = 5}, nullptr},
      {"the same hunt, counted further there", {2, 1, false, 55, 700}, "00:11:40"},
      {"another game", {3, 1, false, 40, 600}, "00:10:00"},
      {"the charm only", {2, 1, true, 40, 600}, "00:10:00"},
      {"time only", {2, 1, false, 0, 90}, "00:01:30"},
  };
  for (const Case& c : cases) {
    const auto chain = LostHuntChain(kept, c.lost, "From the backup", "3/1/26 10:00 AM");
    // Must stop the test on a mismatch: the comparison below builds a text from c.duration, which
    // may not be null there.
    ASSERT_EQ(chain.has_value(), c.duration != nullptr) << c.what;
    if (!chain) continue;
    // Count, game, mode and time come from the lost hunt, while name and date are those passed in.
    // The charm can cause a chain to be kept but has no field in it.
    EXPECT_EQ(*chain, (SavedChain{.n = "From the backup",
                                  .ch = c.lost.chain,
                                  .g = c.lost.game,
                                  .m = c.lost.mode,
                                  .d = "3/1/26 10:00 AM",
                                  .t = c.duration}))
        << c.what;
  }
}

}  // namespace
}  // namespace glint
