#include "LocalisationFixture.h"

#include <algorithm>
#include <fstream>

namespace glint::test {

namespace {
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
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "-" + test->name();
  std::replace(name.begin(), name.end(), '/', '_');
  folder_ = std::filesystem::temp_directory_path() / ("glint-languages-" + name);
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
}

LocalisationFixture::~LocalisationFixture() { std::filesystem::remove_all(folder_); }

void LocalisationFixture::WriteTable(std::string_view fileName, std::string_view text) {
  std::ofstream(folder_ / fileName, std::ios::binary) << text;
}

bool LocalisationFixture::Logged(std::string_view level, std::string_view text) const {
  const std::string line = std::string(level) + " " + std::string(text);
  return std::find(log_.begin(), log_.end(), line) != log_.end();
}

}  // namespace glint::test
