#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace glint {

// The whole file, or empty with the reason in `error`.
std::optional<std::string> ReadArchiveFile(const std::filesystem::path& file, std::string& error);

// A file written whole or not at all, its old content kept when the write fails.
bool WriteArchiveFile(const std::filesystem::path& file, const std::string& text,
                      std::string& error);

// Whether an export may write `file`: never inside the app's data folder (its store and the
// files beside it), and only a new path or a regular file, which the export replaces whole;
// a device, a folder or a link is refused. False, with the reason in `error`, when refused.
bool MayExportTo(const std::filesystem::path& file, const std::filesystem::path& dataFolder,
                 std::string& error);

// A chain table is wanted when the file is named *.csv; any other name gets the archive.
bool NamesChainTable(const std::filesystem::path& file);

}  // namespace glint
