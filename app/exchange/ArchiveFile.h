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

// A chain table is wanted when the file is named *.csv; any other name gets the archive.
bool NamesChainTable(const std::filesystem::path& file);

}  // namespace glint
