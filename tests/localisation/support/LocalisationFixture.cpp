/*
 * Builds table texts, writes them to the temporary folder and records the engine's log lines for
 * the localisation tests. The constructor subscribes to the log first, so lines from a test's own
 * setup are recorded too.
 */
#include "LocalisationFixture.h"

#include <algorithm>

namespace glint::test {

namespace {
// Works in one pass, so the ampersands it adds are not escaped again: a<b&c becomes a&lt;b&amp;c.
// Other characters may stand as they are between double quotes.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}
}  // namespace

std::string TableXml(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Language>\n  <Texts>\n";
  for (const auto& [id, value] : entries)
    xml += "    <Text Id=\"" + Escaped(id) + "\" Value=\"" + Escaped(value) + "\" />\n";
  return xml + "  </Texts>\n</Language>\n";
}

LocalisationFixture::LocalisationFixture() {
  logToken_ =
      engine_.log().onMessage.Subscribe([this](engine::LogLevel level, const std::string& text) {
        log_.push_back(std::string(engine::LogLevelName(level)) + " " + text);
      });
}

void LocalisationFixture::WriteTable(std::string_view fileName, std::string_view text) {
  folder_.Write(fileName, text);
}

// Compares whole lines; part of a message does not match.
bool LocalisationFixture::Logged(std::string_view level, std::string_view text) const {
  const std::string line = std::string(level) + " " + std::string(text);
  return std::find(log_.begin(), log_.end(), line) != log_.end();
}

}  // namespace glint::test
