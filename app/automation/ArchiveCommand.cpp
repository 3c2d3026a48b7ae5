/*
 * Exports the stored hunt to a file or merges an archive into the store, straight from the command
 * line and without an engine or scene. RunArchiveCommand holds the data folder, opens the store
 * and passes it to RunExport or RunImport. Both read the store into a StoredHunt, work on that
 * copy and report through the given streams and the exit code. The store is changed only by the
 * last step of a confirmed import.
 */
#include "automation/ArchiveCommand.h"

#include <chrono>
#include <iostream>
#include <ostream>
#include <string>

#include "automation/DeviceSetup.h"
#include "content/ContentError.h"
#include "content/ContentFolder.h"
#include "exchange/ArchiveFile.h"
#include "exchange/ArchiveJson.h"
#include "exchange/ChainsCsv.h"
#include "exchange/ImportPlan.h"
#include "exchange/StoredHunt.h"
#include "hunt/GameCatalog.h"
#include "hunt/ShinyManager.h"
#include "persistence/PendingMigration.h"

namespace glint {

int RunExport(const engine::Preferences& store, const ShinyManager& games,
              const std::filesystem::path& file, const std::filesystem::path& dataFolder,
              std::ostream& out, std::ostream& err) {
  std::string error;
  // An unreadable store ends the run before the target file is touched.
  const std::optional<StoredHunt> stored = ReadStoredHunt(store, error);
  if (!stored) {
    err << "glint: nothing exported: " << error << '\n';
    return 1;
  }
  // The file's name picks the format: a chain table gets the chains alone, anything else the whole
  // archive.
  const HuntArchive archive = ArchiveOf(*stored);
  const std::string text =
      NamesChainTable(file) ? ChainsToCsv(archive.chains, games) : ArchiveToJson(archive);
  if (!WriteArchiveFile(file, dataFolder, text, error)) {
    err << "glint: nothing exported: " << error << '\n';
    return 1;
  }
  out << "glint: exported " << archive.chains.size() << " chains to " << file.string() << '\n';
  return 0;
}

// Every check comes before the first change, so a run that fails or isn't confirmed up to that
// point leaves the store as it was.
int RunImport(engine::Preferences& store, const ShinyManager& games,
              const std::filesystem::path& file, bool confirmed, std::ostream& out,
              std::ostream& err) {
  std::string error;
  const std::optional<std::string> text = ReadArchiveFile(file, error);
  if (!text) {
    err << "glint: nothing imported: " << error << '\n';
    return 1;
  }
  const ArchiveRead read = ReadArchiveJson(*text, games);
  if (!read.archive) {
    err << "glint: nothing imported: " << file.string() << " is no archive: " << read.error << '\n';
    return 1;
  }
  std::optional<StoredHunt> stored = ReadStoredHunt(store, error);
  if (!stored) {
    err << "glint: nothing imported: " << error << '\n';
    return 1;
  }
  // Planned against what is stored now, so the summary shown without --yes comes from the same
  // plan that ApplyPlan would carry out.
  const ImportPlan plan = PlanImport(*read.archive, ArchiveOf(*stored));
  if (!confirmed) {
    err << "glint: nothing imported: the import would add " << ImportSummary(plan)
        << "; run again with --yes to add them\n";
    return kImportNotConfirmed;
  }
  // Changes only the copy in memory; WriteStoredHunt below puts it in the store.
  ApplyPlan(*stored, plan);
  if (!WriteStoredHunt(store, *stored, std::chrono::system_clock::now(), error)) {
    err << "glint: nothing imported: " << error << '\n';
    return 1;
  }
  out << "glint: imported " << ImportSummary(plan) << '\n';
  return 0;
}

int RunArchiveCommand(const LaunchOptions& options, const std::filesystem::path& dataFolder) {
  // Kept until the function returns, so the hold covers the reading as well as the final write.
  const std::optional<DataFolderHold> hold = HoldDataFolder(dataFolder);
  if (!hold) return kDataFolderInUse;
  try {
    const ShinyManager games(GameCatalog::Load(ContentFolder() / "games.json"));
    RunPreferences preferences = OpenPreferences(dataFolder, *hold);
    // The app's next start would put the earlier version's state over whatever is stored now.
    if (HasPendingMigration(*preferences.store, dataFolder.string())) {
      std::cerr << "glint: " << dataFolder.string()
                << " holds the save file of an earlier version, which the app moves into the "
                   "store when it starts; start the app once, then run this again\n";
      return 1;
    }
    // Handled before the check for a writable store, because an export only reads it. If both
    // files are given, only the export runs; without an export file, importFile must be set.
    if (options.exportFile)
      return RunExport(*preferences.store, games, *options.exportFile, dataFolder, std::cout,
                       std::cerr);
    if (!preferences.store->KeepsDataAcrossRuns()) {
      std::cerr << "glint: nothing imported: the store in " << dataFolder.string()
                << " can't be written\n";
      return 1;
    }
    return RunImport(*preferences.store, games, *options.importFile, options.yes, std::cout,
                     std::cerr);
  } catch (const ContentError& error) {
    std::cerr << "glint: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace glint
