#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace glint {

// The whole file, or empty with the reason in `error`.
std::optional<std::string> ReadArchiveFile(const std::filesystem::path& file, std::string& error);

// A file written whole or not at all, its old content kept when the write fails. Refused, with
// the reason in `error`, inside the app's data folder for anything but an archive or a chain
// table (*.json, *.csv), so the store and the other files the app keeps there are never
// written over, and anywhere for what is neither a new path nor a regular file, which the
// write would replace: a device, a folder or a link.
bool WriteArchiveFile(const std::filesystem::path& file, const std::filesystem::path& dataFolder,
                      const std::string& text, std::string& error);

// A chain table is wanted when the file is named *.csv; any other name gets the archive.
bool NamesChainTable(const std::filesystem::path& file);

}  // namespace glint
