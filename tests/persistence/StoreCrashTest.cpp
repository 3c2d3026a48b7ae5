#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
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
// A child that has not saved by then is stuck.
constexpr int kAnnouncementTimeoutMilliseconds = 10'000;
constexpr int kLongestDelayMicroseconds = 30'000;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kFirstSaveTicks = 639'028'656'000'000'000;

// The crash child, running until it is killed; its first line says a save is in.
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

  // Waits for the child's announcement; false if it ended or hung without one.
  bool WaitForFirstSave() {
    std::string line;
    char c = 0;
    pollfd ready{.fd = output_, .events = POLLIN, .revents = 0};
    while (line != "saved\n" && poll(&ready, 1, kAnnouncementTimeoutMilliseconds) == 1 &&
           read(output_, &c, 1) == 1)
      line += c;
    return line == "saved\n";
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

// The save number the store holds, after checking that every record belongs to that save.
int CheckOneWholeSave(RawDatabase& db) {
  const auto hunt = Read<glint::ShinyManager::UserData>(db);
  const auto timer = Read<glint::TimeManager::UserData>(db);
  const auto chains = Read<glint::ChainManager::UserData>(db);
  const auto stamp = Read<glint::DataManager::UserData>(db);
  if (!hunt || !timer || !chains || !stamp) {
    ADD_FAILURE() << "a record of the save is missing";
    return -1;
  }
  const int n = chains->numChains;
  EXPECT_EQ(stamp->ticks, kFirstSaveTicks + n * kTicksPerSecond) << "save " << n;
  EXPECT_EQ(hunt->chain, glint::test::CountFor(n)) << "save " << n;
  EXPECT_EQ(timer->t, 0) << "save " << n;
  EXPECT_EQ(chains->chains.size(), std::min<std::size_t>(n, glint::test::kKeptChains));
  if (chains->chains.empty()) return n;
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
      ASSERT_TRUE(child.WaitForFirstSave()) << "round " << round;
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

}  // namespace
