/*
 * Reads a settings file line by line into name and value pairs, keeping their order and any
 * repeats, and gives up at the first line that is not a setting.
 */
#include "ConfigFile.h"

#include <fstream>

namespace server {
namespace {

std::string Trimmed(const std::string& text) {
  // With \r among the blanks, a file with CRLF line ends leaves no stray character in its values.
  const char* blanks = " \t\r";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool IsName(const std::string& name) {
  if (name.empty()) return false;
  for (const char c : name) {
    if (!(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9') && c != '-') return false;
  }
  return name.front() != '-';
}

}  // namespace

std::optional<std::vector<ConfigSetting>> ReadConfigFile(const std::filesystem::path& file,
                                                         std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read the settings file " + file.string();
    return std::nullopt;
  }
  std::vector<ConfigSetting> settings;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string text = Trimmed(line);
    if (text.empty() || text.front() == '#') continue;
    // The first equals sign splits the line, so `a = b=c` gives the value `b=c`, and `a =` gives
    // an empty one.
    const std::size_t equals = text.find('=');
    const std::string name = Trimmed(text.substr(0, equals));
    // Without an equals sign the name above is the whole line, so npos is tested here, before
    // `equals + 1` is used.
    if (equals == std::string::npos || !IsName(name)) {
      error = file.string() + ":" + std::to_string(number) + ": not a NAME = VALUE setting";
      return std::nullopt;
    }
    settings.emplace_back(name, Trimmed(text.substr(equals + 1)));
  }
  if (in.bad()) {
    error = "cannot read the settings file " + file.string();
    return std::nullopt;
  }
  return settings;
}

}  // namespace server
