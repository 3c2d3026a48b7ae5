/*
 * Checks the rules for moving saved records between a device and the cloud: how UploadBatches
 * splits records into calls, and how CloudCopyWins and ChooseCopy pick the copy to use. Batches
 * follow the order of saving, with large records set apart. The choice rests on versions and marks
 * once a store has sync state, and on timestamps while it has none. Inputs are built by hand, so
 * no service is needed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/CloudBatches.h"
#include "persistence/CloudPriority.h"
#include "persistence/CopyChoice.h"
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
  // Ten records fill one call without an empty one after it, the eleventh opens a second, and no
  // records make no call at all.
  for (const Case& c : {Case{0, {}}, Case{1, {1}}, Case{6, {6}}, Case{10, {10}}, Case{11, {10, 1}},
                        Case{25, {10, 10, 5}}}) {
    EXPECT_EQ(BatchSizes(c.records), c.sizes) << c.records << " records";
  }
}

TEST(UploadBatchesTest, SendsEveryKeyOnceInTheOrderSaved) {
  const auto batches = UploadBatches(Records(12));
  ASSERT_EQ(batches.size(), 2u);
  // Records(12) runs from K12 down to K1, so the first batch takes K12 to K3 and K2 and K1 are
  // left. Within a batch the keys are sorted, which is why K1 is listed first.
  EXPECT_THAT(batches[1], ElementsAre(Pair("K1", "{\"n\":1}"), Pair("K2", "{\"n\":2}")));
  for (int index = 3; index <= 12; ++index)
    EXPECT_EQ(batches[0].count("K" + std::to_string(index)), 1u) << index;
}

TEST(UploadBatchesTest, ALargeRecordGoesAloneAfterTheOthers) {
  const std::string large(kOwnCallBytes + 1, 'x');
  const std::vector<std::pair<std::string, std::string>> records{
      {"A", "{}"}, {"Chains", large}, {"B", "{}"}, {"C", "{}"}, {"Other", large}};
  // With two keys per call, A and B share the first although Chains was saved between them, and C
  // is left for the second. The two large records follow in the order they were saved.
  const auto batches = UploadBatches(records, 2);
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_THAT(batches[0], ElementsAre(Pair("A", "{}"), Pair("B", "{}")));
  EXPECT_THAT(batches[1], ElementsAre(Pair("C", "{}")));
  EXPECT_THAT(batches[2], ElementsAre(Pair("Chains", large)));
  EXPECT_THAT(batches[3], ElementsAre(Pair("Other", large)));
  // At the limit itself a record still shares a call.
  EXPECT_EQ(UploadBatches({{"A", "{}"}, {"B", std::string(kOwnCallBytes, 'x')}}).size(), 1u);
}

// A cloud copy whose newest entry changed at `newest`, beside an older one.
std::map<std::string, service::UserDataEntry> CloudChangedAt(service::Timestamp newest) {
  // The newest entry sits under the later key. A rule that looked at the first entry alone would
  // be an hour off and let the local copy win in the 3 s and 5 s cases.
  return {{"ShinyManager+UserData", {.value = "{}", .lastUpdated = newest - 1h}},
          {"TimeManager+UserData", {.value = "{}", .lastUpdated = newest}}};
}

TEST(CloudCopyWinsTest, TheLocalCopyWinsOnlyWhenSavedMoreThanFiveSecondsAfterTheCloud) {
  const service::Timestamp cloud{std::chrono::sys_days{2026y / 3 / 1} + 10h};
  struct Case {
    std::chrono::milliseconds localSavedAfterCloud;
    bool cloudWins;
  };
  // The margin includes its end: a local save exactly 5 s after the cloud still loses, and one at
  // 5001 ms wins.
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
  // Without a local save time the cloud is chosen even when it holds nothing, unlike the line
  // above, where any save time beats an empty cloud.
  EXPECT_TRUE(CloudCopyWins({}, std::nullopt));
  EXPECT_TRUE(CloudCopyWins(CloudChangedAt(saved), std::nullopt));
}

TEST(ChooseCopyTest, VersionsDecideOnceTheStoreHasSynced) {
  const service::Timestamp now{std::chrono::sys_days{2026y / 3 / 1}};
  // The clocks say the local copy is a day older: only a store without sync state listens.
  const std::int64_t dayBehind = TicksOf(now - 24h);
  // States and marks below are measured against version 7: a state at 7 has seen this copy, one at
  // 5 is behind it and one at 9 is ahead of it.
  const service::UserDataResult cloud{
      .data = {{"ShinyManager+UserData", {.value = "{}", .lastUpdated = now}}}, .dataVersion = 7};
  const SyncMark ours{.install = "aa", .save = 12, .version = 7, .installs = {{"aa", 12}}};
  // This mark has taken save 10 from store aa but not save 12, so a store aa with save 12 still
  // waiting holds something the cloud copy lacks.
  const SyncMark theirs{
      .install = "bb", .save = 3, .version = 7, .installs = {{"bb", 3}, {"aa", 10}}};
  // Written by another store after it took this store's save 12.
  const SyncMark afterOurs{
      .install = "bb", .save = 4, .version = 7, .installs = {{"aa", 12}, {"bb", 4}}};
  // This store's save 12, written over since by a writer that left the mark alone.
  const SyncMark oursWrittenOver{
      .install = "aa", .save = 12, .version = 6, .installs = {{"aa", 12}}};
  struct Case {
    const char* what;
    std::optional<SyncState> state;
    std::optional<SyncMark> mark;
    CopyChoice choice;
  };
  // A SyncState here gives the version last synced, whether saves are waiting, the store's name
  // and its last save number. The rows that expect Local would get Cloud from the clocks, so they
  // fail if time is consulted for a store that has sync state.
  const Case cases[] = {
      {"no sync state, time rule", std::nullopt, theirs, CopyChoice::Cloud},
      {"cloud unchanged, saves waiting", SyncState{7, true, "aa", 12}, theirs, CopyChoice::Local},
      {"cloud unchanged, nothing waiting", SyncState{7, false, "aa", 12}, ours, CopyChoice::Local},
      {"cloud moved on, nothing waiting", SyncState{5, false, "aa", 12}, theirs, CopyChoice::Cloud},
      {"both moved on", SyncState{5, true, "aa", 12}, theirs, CopyChoice::Merge},
      {"both moved on, no mark", SyncState{5, true, "aa", 12}, std::nullopt, CopyChoice::Merge},
      {"last written by this store, unacknowledged", SyncState{5, true, "aa", 12}, ours,
       CopyChoice::Local},
      {"last written by this store, a save it undid", SyncState{5, false, "aa", 11}, ours,
       CopyChoice::Cloud},
      {"written elsewhere after it took this store's last save", SyncState{5, true, "aa", 12},
       afterOurs, CopyChoice::Cloud},
      {"written elsewhere, this store's last save not taken", SyncState{5, true, "aa", 13},
       afterOurs, CopyChoice::Merge},
      {"this store's save, written over without a mark", SyncState{5, true, "aa", 13},
       oursWrittenOver, CopyChoice::Merge},
      {"a store without a name", SyncState{5, true, "", 12}, SyncMark{"", 1, 7, {{"", 12}}},
       CopyChoice::Merge},
      {"cloud went back to an older version", SyncState{9, false, "aa", 12}, theirs,
       CopyChoice::Merge},
  };
  // Against afterOurs, save 12 is listed as taken, which gives Cloud, while save 13 is not, which
  // gives Merge. In oursWrittenOver the mark says version 6 but the copy is at 7, so the mark does
  // not describe that copy. The store without a name merges although save 12 is listed under its
  // empty name.
  for (const Case& c : cases)
    EXPECT_EQ(ChooseCopy(c.state, dayBehind, cloud, c.mark), c.choice) << c.what;
}

TEST(ChooseCopyTest, AStoreWithoutSyncStateKeepsTheTimeRule) {
  const service::Timestamp newest{std::chrono::sys_days{2026y / 3 / 1} + 10h};
  const service::UserDataResult cloud{.data = CloudChangedAt(newest), .dataVersion = 3};
  // The same margin holds as in CloudCopyWins: 6 s after the newest entry the local copy wins, and
  // at 5 s the cloud still does.
  EXPECT_EQ(ChooseCopy(std::nullopt, TicksOf(newest + 6s), cloud, std::nullopt), CopyChoice::Local);
  EXPECT_EQ(ChooseCopy(std::nullopt, TicksOf(newest + 5s), cloud, std::nullopt), CopyChoice::Cloud);
  EXPECT_EQ(ChooseCopy(std::nullopt, std::nullopt, cloud, std::nullopt), CopyChoice::Cloud);
}

}  // namespace
}  // namespace glint
