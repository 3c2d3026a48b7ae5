/*
 * Checks how settings files of NAME = VALUE lines are read. Each test puts a small file in a
 * temporary folder, or names one that isn't there, and passes the path to server::ReadConfigFile.
 * A good file gives name and value pairs; a bad line or an absent file gives no settings and fills
 * the error text instead.
 */
#include "ConfigFile.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace {

using glint::test::TempFolder;
using server::ConfigSetting;

std::filesystem::path Write(const TempFolder& folder, const std::string& text) {
  return folder.Write("backend.conf", text);
}

TEST(ConfigFileTest, ReadsSettingsInOrderSkippingCommentsAndBlanks) {
  const TempFolder folder;
  std::string error;
  const auto settings = server::ReadConfigFile(
      Write(folder,
            "# the service\n\n  listen = 0.0.0.0:8080 \r\ndb=sqlite:/var/lib/x.db\n"
            "#cert = a.pem\ncontent-url = https://cdn.test/a=b\nkey =\n"),
      error);
  ASSERT_TRUE(settings) << error;
  // The value starts after the first '=', so the later one in content-url stays. Blanks around
  // names and values and the \r before the newline are dropped, and "key =" gives an empty value.
  const std::vector<ConfigSetting> expected = {{"listen", "0.0.0.0:8080"},
                                               {"db", "sqlite:/var/lib/x.db"},
                                               {"content-url", "https://cdn.test/a=b"},
                                               {"key", ""}};
  EXPECT_EQ(*settings, expected);
}

TEST(ConfigFileTest, NamesTheLineThatIsNoSetting) {
  const std::pair<const char*, const char*> cases[] = {
      {"listen = a\njust words\n", "backend.conf:2: not a NAME = VALUE setting"},
      {"= value\n", "backend.conf:1: not a NAME = VALUE setting"},
      {"--db = x\n", "backend.conf:1: not a NAME = VALUE setting"},
      {"Listen Now = x\n", "backend.conf:1: not a NAME = VALUE setting"},
  };
  for (const auto& [text, reason] : cases) {
    const TempFolder folder;
    std::string error;
    EXPECT_FALSE(server::ReadConfigFile(Write(folder, text), error)) << text;
    // Only the end is compared, since the message may open with the temporary folder's path.
    EXPECT_TRUE(error.ends_with(reason)) << error;
  }
}

TEST(ConfigFileTest, AMissingFileIsAnError) {
  const TempFolder folder;
  std::string error;
  EXPECT_FALSE(server::ReadConfigFile(folder.path() / "none.conf", error));
  EXPECT_NE(error.find("none.conf"), std::string::npos) << error;
}

}  // namespace
