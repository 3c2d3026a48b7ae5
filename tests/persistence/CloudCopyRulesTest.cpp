/*
 * Checks two rules for keeping saves in the cloud: how records are cut into upload calls, and
 * whether the cloud or the local copy is used. Batches are built from generated records in falling
 * name order. The choice compares the newest cloud entry with the time of the last local save,
 * which may be absent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/CloudBatches.h"
#include "persistence/CloudPriority.h"
#include "persistence/UtcTicks.h"

namespace glint {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using namespace std::chrono_literals;

std::vector<std::pair<std::string, std::string>> Records(int count) {
  std::vector<std::pair<std::string, std::string>> records;
  // Names that sort unlike their order, so a batch cut by key order would show.
  for (int index = count; index > 0; --index)
    records.emplace_back("K" + std::to_string(index), "{\"n\":" + std::to_string(index) + "}");
  return records;
}

std::vector<std::size_t> BatchSizes(int records) {
  std::vector<std::size_t> sizes;
  for (const auto& batch : UploadBatches(Records(records))) sizes.push_back(batch.size());
  return sizes;
}

TEST(UploadBatchesTest, TakesAtMostTenKeysPerCall) {
  struct Case {
    int records;
    std::vector<std::size_t> sizes;
  };
  // No records give no batch at all, not an empty one, and 25 give 10, 10 and 5.
  for (const Case& c : {Case{0, {}}, Case{1, {1}}, Case{6, {6}}, Case{10, {10}}, Case{11, {10, 1}},
                        Case{25, {10, 10, 5}}}) {
    EXPECT_EQ(BatchSizes(c.records), c.sizes) << c.records << " records";
  }
}

TEST(UploadBatchesTest, SendsEveryKeyOnceInTheOrderSaved) {
  const auto batches = UploadBatches(Records(12));
  ASSERT_EQ(batches.size(), 2u);
  // Records(12) runs from K12 down to K1, so the first batch takes K12 to K3 and the second K2 and
  // K1. Within a batch the keys are sorted, hence K1 first.
  EXPECT_THAT(batches[1], ElementsAre(Pair("K1", "{\"n\":1}"), Pair("K2", "{\"n\":2}")));
  for (int index = 3; index <= 12; ++index)
    EXPECT_EQ(batches[0].count("K" + std::to_string(index)), 1u) << index;
}

// A cloud copy whose newest entry changed at `newest`, beside an older one.
std::map<std::string, service::UserDataEntry> CloudChangedAt(service::Timestamp newest) {
  // The older entry comes first in key order; judging by it would make a save 3 s after the newest
  // look over an hour later.
  return {{"ShinyManager+UserData", {.value = "{}", .lastUpdated = newest - 1h}},
          {"TimeManager+UserData", {.value = "{}", .lastUpdated = newest}}};
}

TEST(CloudCopyWinsTest, TheLocalCopyWinsOnlyWhenSavedMoreThanFiveSecondsAfterTheCloud) {
  const service::Timestamp cloud{std::chrono::sys_days{2026y / 3 / 1} + 10h};
  struct Case {
    std::chrono::milliseconds localSavedAfterCloud;
    bool cloudWins;
  };
  // Exactly 5 s still goes to the cloud and 5001 ms does not, so the difference must not be
  // rounded to seconds.
  for (const Case& c :
       {Case{-1h, true}, Case{3s, true}, Case{5s, true}, Case{5001ms, false}, Case{6s, false}}) {
    EXPECT_EQ(CloudCopyWins(CloudChangedAt(cloud), TicksOf(cloud + c.localSavedAfterCloud)),
              c.cloudWins)
        << "local saved " << c.localSavedAfterCloud.count() << " ms after the cloud";
  }
}

TEST(CloudCopyWinsTest, AnEmptyCloudLosesToAnyLocalSaveAndAFreshInstallTakesTheCloud) {
  const service::Timestamp saved{std::chrono::sys_days{2026y / 3 / 1}};
  EXPECT_FALSE(CloudCopyWins({}, TicksOf(saved)));
  // With no local save time the cloud wins even when it is empty.
  EXPECT_TRUE(CloudCopyWins({}, std::nullopt));
  EXPECT_TRUE(CloudCopyWins(CloudChangedAt(saved), std::nullopt));
}

}  // namespace
}  // namespace glint
