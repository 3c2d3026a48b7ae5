#pragma once

#include <filesystem>
#include <iosfwd>

#include "automation/LaunchOptions.h"
#include "engine/Preferences.h"

namespace glint {

class ShinyManager;

// The exit code of an import that was not confirmed with --yes.
inline constexpr int kImportNotConfirmed = 4;

// Writes the store's chains and hunt to the file: a chain table for *.csv, else the archive.
// Never writes over the data folder's own files or what is not a regular file (see
// WriteArchiveFile). Returns the exit code; what happened goes to `out`, a failure to `err`.
int RunExport(const engine::Preferences& store, const ShinyManager& games,
              const std::filesystem::path& file, const std::filesystem::path& dataFolder,
              std::ostream& out, std::ostream& err);

// Reads and checks the archive and says what it would add; adds it only when `confirmed`.
int RunImport(engine::Preferences& store, const ShinyManager& games,
              const std::filesystem::path& file, bool confirmed, std::ostream& out,
              std::ostream& err);

// The --export or --import of the options on the data folder, held for the run like the app
// holds it; returns the exit code.
int RunArchiveCommand(const LaunchOptions& options, const std::filesystem::path& dataFolder);

}  // namespace glint
