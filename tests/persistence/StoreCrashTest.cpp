#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <thread>

#include "RawDatabase.h"
#include "StoreCrashSave.h"
#include "TempFolder.h"
#include "chains/ChainManager.h"
#include "engine/RecordJson.h"
#include "hunt/ShinyManager.h"
#include "persistence/DataManager.h"
#include "sqlite/PreferencesStore.h"
#include "timer/TimeManager.h"

extern char** environ;

namespace {

using glint::test::RawDatabase;

constexpr int kKills = 50;
constexpr int kMigrations = 50;
constexpr int kKillsPerMigration = 4;
constexpr const char* kMigrationMark = "DataManager+MigratedLegacyFile";
// A child that has not saved by then is stuck.
constexpr int kAnnouncementTimeoutMilliseconds = 10'000;
constexpr int kLongestDelayMicroseconds = 30'000;
// About the time a child takes to boot and migrate, so most first kills cut the migration.
constexpr int kLongestBootDelayMicroseconds = 10'000;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kFirstSaveTicks = 639'028'656'000'000'000;

// The crash child, running until it is killed; its lines say how far it got.
class Child {
 public:
  explicit Child(const std::string& dataFolder) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = STORE_CRASH_CHILD;
    std::string folder = dataFolder;
    char* argv[] = {program.data(), folder.data(), nullptr};
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    output_ = out[0];
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    Kill();
    close(output_);
  }

  // Waits for the child's line; false if it ended or hung without it.
  bool WaitFor(const std::string& announcement) {
    std::string line;
    char c = 0;
    pollfd ready{.fd = output_, .events = POLLIN, .revents = 0};
    while (poll(&ready, 1, kAnnouncementTimeoutMilliseconds) == 1 && read(output_, &c, 1) == 1) {
      if (c != '\n') {
        line += c;
        continue;
      }
      if (line == announcement) return true;
      line.clear();
    }
    return false;
  }

  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
};

template <typename Record>
std::optional<Record> Read(RawDatabase& db) {
  const std::optional<std::string> text = db.Value(std::string(Record::key));
  if (!text) return std::nullopt;
  std::string error;
  std::optional<Record> record = engine::RecordFromText<Record>(*text, error);
  EXPECT_TRUE(record.has_value()) << Record::key << ": " << error;
  return record;
}

struct MigratedChain {
  const char* name;
  int count;
};

// The save number the store holds, after checking that every record belongs to that save and
// that the list starts with the migrated chains.
int CheckOneWholeSave(RawDatabase& db, std::span<const MigratedChain> migrated = {}) {
  const auto hunt = Read<glint::ShinyManager::UserData>(db);
  const auto timer = Read<glint::TimeManager::UserData>(db);
  const auto chains = Read<glint::ChainManager::UserData>(db);
  const auto stamp = Read<glint::DataManager::UserData>(db);
  if (!hunt || !timer || !chains || !stamp) {
    ADD_FAILURE() << "a record of the save is missing";
    return -1;
  }
  const int n = chains->numChains;
  EXPECT_EQ(chains->chains.size(),
            migrated.size() + std::min<std::size_t>(n, glint::test::kKeptChains));
  for (std::size_t i = 0; i < std::min(migrated.size(), chains->chains.size()); ++i) {
    EXPECT_EQ(chains->chains[i].n, migrated[i].name) << "save " << n;
    EXPECT_EQ(chains->chains[i].ch, migrated[i].count) << "save " << n;
  }
  // Boot's save of a migration holds the file's hunt, before the first save of the child's own.
  if (n == 0) return n;
  EXPECT_EQ(stamp->ticks, kFirstSaveTicks + n * kTicksPerSecond) << "save " << n;
  EXPECT_EQ(hunt->chain, glint::test::CountFor(n)) << "save " << n;
  EXPECT_EQ(timer->t, 0) << "save " << n;
  EXPECT_EQ(chains->chains.back().n, glint::test::ChainNameFor(n));
  EXPECT_EQ(chains->chains.back().ch, glint::test::CountFor(n));
  return n;
}

TEST(StoreCrashTest, AKillAtAnyMomentLeavesOneWholeSaveThatPassesTheIntegrityCheck) {
  glint::test::TempFolder folder;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(0, kLongestDelayMicroseconds);
  int lastSave = 0;
  for (int round = 0; round < kKills; ++round) {
    {
      Child child(folder.path().string());
      ASSERT_TRUE(child.WaitFor("saved")) << "round " << round;
      std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
      child.Kill();
    }
    RawDatabase db(folder.path() / sqlite::kPreferencesFileName);
    ASSERT_EQ(db.QueryText("PRAGMA integrity_check"), "ok") << "round " << round;
    const int save = CheckOneWholeSave(db);
    EXPECT_GT(save, lastSave) << "round " << round << ": every run adds at least one save";
    lastSave = save;
    if (::testing::Test::HasFailure()) return;
  }
}

// The legacy save file in the child's data folder.
std::filesystem::path LegacyFile(const glint::test::TempFolder& folder) {
  return folder.path() / "SaveData" / "GameInfo.dat";
}

void PutLegacyFile(const glint::test::TempFolder& folder, const std::string& fixture) {
  std::filesystem::create_directories(LegacyFile(folder).parent_path());
  std::filesystem::copy_file(std::filesystem::path(GLINT_TEST_DATA) / "legacy" / (fixture + ".dat"),
                             LegacyFile(folder), std::filesystem::copy_options::overwrite_existing);
}

// Each migration starts on a fresh folder whose legacy file holds these two chains; each kill
// cuts the migration at boot or one of the saves after it. Once the migration has landed, a
// different legacy file stands in for one that could not be deleted: reading it would show.
TEST(StoreCrashTest, AKillAtAnyMomentNeverLosesAMigratedOrSavedChainNorMigratesTwice) {
  constexpr MigratedChain kMigrated[] = {{"Night run", 512}, {"Second", 40}};
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> bootDelay(0, kLongestBootDelayMicroseconds);
  std::uniform_int_distribution<int> delay(0, kLongestDelayMicroseconds);
  for (int migration = 0; migration < kMigrations; ++migration) {
    glint::test::TempFolder folder;
    PutLegacyFile(folder, "v13_two_chains");
    bool migrated = false;
    int lastSave = 0;
    for (int kill = 0; kill < kKillsPerMigration; ++kill) {
      SCOPED_TRACE("migration " + std::to_string(migration) + ", kill " + std::to_string(kill));
      {
        Child child(folder.path().string());
        ASSERT_TRUE(child.WaitFor("started"));
        std::this_thread::sleep_for(
            std::chrono::microseconds(kill == 0 ? bootDelay(random) : delay(random)));
        child.Kill();
      }
      const std::filesystem::path store = folder.path() / sqlite::kPreferencesFileName;
      if (!std::filesystem::exists(store)) {
        // Killed before the store was made: nothing can have been migrated.
        EXPECT_FALSE(migrated) << "the store is gone";
        EXPECT_TRUE(std::filesystem::exists(LegacyFile(folder))) << "gone before it was stored";
        continue;
      }
      RawDatabase db(store);
      ASSERT_EQ(db.QueryText("PRAGMA integrity_check"), "ok");
      const std::optional<std::string> mark = db.Value(kMigrationMark);
      if (!mark) {
        EXPECT_FALSE(migrated) << "the migration's mark is gone";
        EXPECT_TRUE(std::filesystem::exists(LegacyFile(folder))) << "gone before it was stored";
        EXPECT_EQ(db.Value(std::string(glint::ChainManager::UserData::key)), std::nullopt)
            << "a save landed without the migration's mark";
      } else {
        EXPECT_EQ(*mark, "GameInfo");
        migrated = true;
        const int save = CheckOneWholeSave(db, kMigrated);
        EXPECT_GE(save, lastSave) << "saved chains were lost";
        lastSave = save;
        PutLegacyFile(folder, "v1_first_format");
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
