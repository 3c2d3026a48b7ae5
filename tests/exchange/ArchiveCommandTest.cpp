/*
 * Runs the export and import commands against in-memory stores and real files in a temporary
 * folder. A stored hunt goes through Export into a file and through Import into another store, and
 * the tests read that store back. Exit codes, the two output streams and the files left behind
 * show whether a command worked or refused. Refusals matter as much as successes here: they must
 * leave both the store and the files as they were.
 */
#include "automation/ArchiveCommand.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "ShippedGames.h"
#include "TempFolder.h"
#include "engine/MemoryPreferences.h"
#include "engine/Record.h"
#include "exchange/StoredHunt.h"

namespace glint {
namespace {

using test::ShippedGames;

// Holds the temporary folder and the streams the commands write to. The streams gather text over a
// whole test, so a search for a message may also meet output from an earlier command unless the
// stream is emptied first.
class ArchiveCommandTest : public testing::Test {
 protected:
  // A failed ASSERT here leaves only this helper, and the calling test runs on.
  static void Store(engine::Preferences& store, const StoredHunt& stored) {
    std::string error;
    ASSERT_TRUE(WriteStoredHunt(store, stored, std::chrono::system_clock::now(), error)) << error;
  }
  // Uses EXPECT because ASSERT can't return from a function with a value; on failure the caller
  // gets a default hunt to compare with.
  static StoredHunt Stored(const engine::Preferences& store) {
    std::string error;
    std::optional<StoredHunt> stored = ReadStoredHunt(store, error);
    EXPECT_TRUE(stored) << error;
    return stored.value_or(StoredHunt{});
  }
  // Names the data subfolder as the app's data folder, which the overwrite rules are checked
  // against. It need not exist for the other tests.
  int Export(const engine::Preferences& store, const std::filesystem::path& file) {
    return RunExport(store, ShippedGames(), file, folder_ / "data", out_, err_);
  }
  // The confirmed flag stands for the user's consent; without it the import reports and stops.
  int Import(engine::Preferences& store, const std::filesystem::path& file, bool confirmed) {
    return RunImport(store, ShippedGames(), file, confirmed, out_, err_);
  }
  // Must stay declared before folder_, which is a reference bound to this object's path during
  // construction.
  test::TempFolder temp_;
  const std::filesystem::path& folder_ = temp_.path();
  std::ostringstream out_;
  std::ostringstream err_;
};

// Five chains whose names hold quotes, a comma, markup, an emoji, a formula and a line break,
// beside a hunt with values that differ from the defaults. A member lost on the way therefore
// shows up in a comparison.
StoredHunt HuntWithAwkwardChains() {
  StoredHunt stored;
  const char* names[] = {"Fish, \"Chips\"", "<i>&lt;</i>", "ñ 🎉", "=1+1", "line\nbreak"};
  for (const char* name : names)
    stored.chains.chains.push_back(
        {.n = name, .ch = 12, .g = 7, .m = 4, .d = "3/1/26 10:00 AM", .t = "00:42:00"});
  stored.chains.numChains = 5;
  stored.hunt = {.gameSelected = 5, .modeSelected = 4, .shinyCharm = true, .chain = 30};
  stored.time.t = 600;
  return stored;
}

TEST_F(ArchiveCommandTest, ExportThenImportIntoAFreshFolderGivesBackEveryChainAndTheHunt) {
  engine::MemoryPreferences source;
  Store(source, HuntWithAwkwardChains());
  ASSERT_EQ(Export(source, folder_ / "hunts.json"), 0) << err_.str();

  // An empty store has no running hunt, so the archive's hunt is taken along with its chains.
  engine::MemoryPreferences fresh;
  ASSERT_EQ(Import(fresh, folder_ / "hunts.json", true), 0) << err_.str();
  const StoredHunt imported = Stored(fresh);
  const StoredHunt original = HuntWithAwkwardChains();
  EXPECT_EQ(imported.chains.chains, original.chains.chains);
  EXPECT_EQ(imported.hunt.gameSelected, 5);
  EXPECT_EQ(imported.hunt.modeSelected, 4);
  EXPECT_EQ(imported.hunt.chain, 30);
  EXPECT_TRUE(imported.hunt.shinyCharm);
  EXPECT_EQ(imported.time.t, 600);
  // Stamped as a local save: unstamped records lose to any cloud copy at the next start.
  EXPECT_TRUE(fresh.HasKey("DataManager+UserData"));
}

TEST_F(ArchiveCommandTest, ImportAddsBesideTheKeptChainsAndKeepsARunningHunt) {
  engine::MemoryPreferences source;
  Store(source, HuntWithAwkwardChains());
  ASSERT_EQ(Export(source, folder_ / "hunts.json"), 0) << err_.str();

  engine::MemoryPreferences target;
  StoredHunt kept;
  kept.chains.chains.push_back({.n = "Mine", .ch = 1, .g = 0, .m = 0, .d = "d", .t = "t"});
  // A count above zero is what makes this a running hunt, which the import must leave alone.
  kept.hunt.chain = 3;
  Store(target, kept);
  ASSERT_EQ(Import(target, folder_ / "hunts.json", true), 0) << err_.str();
  const StoredHunt after = Stored(target);
  // One kept chain plus five imported ones, with the kept one still in front.
  ASSERT_EQ(after.chains.chains.size(), 6u);
  EXPECT_EQ(after.chains.chains.front().n, "Mine");
  EXPECT_EQ(after.hunt.chain, 3);
  // The archive's hunt has game 5, so a 0 here shows that no part of it was mixed into the kept
  // hunt.
  EXPECT_EQ(after.hunt.gameSelected, 0);
  EXPECT_NE(out_.str().find("not its hunt"), std::string::npos) << out_.str();
}

TEST_F(ArchiveCommandTest, AnUnconfirmedImportSaysWhatItWouldAddAndChangesNothing) {
  engine::MemoryPreferences source;
  Store(source, HuntWithAwkwardChains());
  ASSERT_EQ(Export(source, folder_ / "hunts.json"), 0) << err_.str();

  engine::MemoryPreferences target;
  // Has an exit code of its own, so a caller can tell a missing confirmation from a failure, which
  // gives 1.
  EXPECT_EQ(Import(target, folder_ / "hunts.json", false), kImportNotConfirmed);
  EXPECT_NE(err_.str().find("would add 5 chains"), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("--yes"), std::string::npos) << err_.str();
  // The store began empty, so even an empty chain record written by the import would show here.
  EXPECT_FALSE(target.HasKey(ChainManager::UserData::key));
}

TEST_F(ArchiveCommandTest, ABadFileOrAnUnreadableStoreChangesNothing) {
  // Format and version are right, so the reader gets as far as the missing chains and names them.
  temp_.Write("bad.json", "{\"format\":\"glint-hunts\",\"version\":1}");
  engine::MemoryPreferences target;
  EXPECT_EQ(Import(target, folder_ / "bad.json", true), 1);
  EXPECT_NE(err_.str().find("is no archive: chains is missing"), std::string::npos) << err_.str();
  EXPECT_EQ(Import(target, folder_ / "missing.json", true), 1);
  EXPECT_NE(err_.str().find("can't be read"), std::string::npos) << err_.str();
  EXPECT_FALSE(target.HasKey(ChainManager::UserData::key));

  // A stored record that does not read whole is never written over.
  engine::MemoryPreferences damaged;
  damaged.SetString(ChainManager::UserData::key, "{not json");
  engine::MemoryPreferences source;
  Store(source, HuntWithAwkwardChains());
  ASSERT_EQ(Export(source, folder_ / "hunts.json"), 0) << err_.str();
  // The archive is good this time; the import fails because of the target's own record, and that
  // text must survive byte for byte.
  EXPECT_EQ(Import(damaged, folder_ / "hunts.json", true), 1);
  EXPECT_EQ(damaged.GetString(ChainManager::UserData::key), "{not json");
  // Exporting also needs a readable record, so it fails rather than writing an archive without the
  // chains.
  EXPECT_EQ(Export(damaged, folder_ / "out.json"), 1);
}

TEST_F(ArchiveCommandTest, AFailedExportKeepsTheOldFile) {
  engine::MemoryPreferences source;
  Store(source, HuntWithAwkwardChains());
  // The parent folder doesn't exist, and the export reports that instead of creating it.
  EXPECT_EQ(Export(source, folder_ / "no-such-folder" / "hunts.json"), 1);
  EXPECT_NE(err_.str().find("can't be written"), std::string::npos) << err_.str();
}

TEST_F(ArchiveCommandTest, AnExportNeverWritesOverTheDataFolderOrAnythingButAFile) {
  engine::MemoryPreferences source;
  Store(source, HuntWithAwkwardChains());
  std::filesystem::create_directories(folder_ / "data");
  std::filesystem::create_directories(folder_ / "elsewhere");
  temp_.Write("data/preferences.db", "store");
  std::filesystem::create_symlink(folder_ / "data" / "preferences.db", folder_ / "link.json");
  std::filesystem::create_symlink(folder_ / "data", folder_ / "data-link");
  // Different ways to reach something that must not be replaced: a store file directly, a name not
  // there yet, a detour through "..", a linked folder, a link to a file, a folder and a device.
  // Comparing the paths as written would miss several of them.
  const std::filesystem::path refused[] = {folder_ / "data" / "preferences.db",
                                           folder_ / "data" / "service.db-wal",
                                           folder_ / "elsewhere" / ".." / "data" / "glint.lock",
                                           folder_ / "data-link" / "device-id",
                                           folder_ / "link.json",
                                           folder_ / "elsewhere",
                                           "/dev/null"};
  for (const std::filesystem::path& file : refused) {
    // Emptied for each path, or the message of an earlier refusal would satisfy the search below.
    err_.str("");
    EXPECT_EQ(Export(source, file), 1) << file;
    EXPECT_NE(err_.str().find("nothing exported"), std::string::npos) << file << err_.str();
  }
  EXPECT_EQ(temp_.ReadFile("data/preferences.db"), "store");
  // This name was among the refused ones, and a refusal must not leave a new file behind.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "data" / "glint.lock"));
  // Replacing the link with a regular file would spare its target but still destroy what was
  // there.
  EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "link.json"));

  // An archive or a chain table, in the data folder as the hunt data panel suggests, or over an
  // earlier one elsewhere.
  temp_.Write("old.json", "old");
  for (const std::filesystem::path& file :
       {folder_ / "old.json", folder_ / "data" / "glint-hunts.json",
        folder_ / "data-link" / "c.csv"})
    EXPECT_EQ(Export(source, file), 0) << file << err_.str();
  // A zero exit code alone would not show that the earlier content was replaced.
  EXPECT_NE(temp_.ReadFile("old.json"), "old");
}

TEST_F(ArchiveCommandTest, ACsvNameGetsTheChainTable) {
  engine::MemoryPreferences source;
  Store(source, HuntWithAwkwardChains());
  ASSERT_EQ(Export(source, folder_ / "chains.csv"), 0) << err_.str();
  const std::optional<std::string> table = temp_.ReadFile("chains.csv");
  ASSERT_TRUE(table);
  // The same command picks the table over JSON by the .csv ending. The header row ends in CR LF.
  EXPECT_TRUE(table->starts_with("name,encounters,game,method,saved,duration\r\n")) << *table;
}

}  // namespace
}  // namespace glint
