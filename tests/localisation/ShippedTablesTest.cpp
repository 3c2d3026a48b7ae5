/*
 * Checks the shipped language tables against one another, with English as the reference. The tests
 * list the folder through LanguageFiles, and those that look at texts take parsed tables from
 * ReadAll, keyed by file name. Each call reads the disk again, so no parsed table passes from one
 * test to the next. Placeholders reduces a text to its tokens, which makes texts in different
 * languages comparable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "LocalisationFixture.h"
#include "localisation/Language.h"
#include "localisation/LanguageFiles.h"

namespace {

using glint::Language;
using glint::LanguageFiles;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::filesystem::path kShippedFolder = std::filesystem::path(GLINT_CONTENT_DIR) / "languages";

// The tokens a translation must keep: "*name*"-style placeholders and rich-text tags written
// with the stand-in characters, in order of appearance.
std::vector<std::string> Placeholders(const std::string& value) {
  // The three escaped bytes are the UTF-8 euro sign, so "$b€" and "$/b€" both match. Only
  // lowercase ASCII names count: "*Name*" is not a token.
  static const std::regex token(R"(\*[a-z]+\*|\$/?[a-z]+\xE2\x82\xAC)");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(value.begin(), value.end(), token);
       it != std::sregex_iterator(); ++it)
    found.push_back(it->str());
  return found;
}

class ShippedTablesTest : public glint::test::LocalisationFixture {
 protected:
  // A table that fails to parse is reported and left out of the map, so callers check that
  // "English" is present before using at().
  std::map<std::string, Language> ReadAll() {
    std::map<std::string, Language> tables;
    // The loop keeps the temporary alive because languagesXML is a data member of it.
    for (const glint::LanguageFile& file : LanguageFiles::FromFolder(kShippedFolder).languagesXML) {
      std::ifstream in(file.path, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      std::string error;
      std::optional<Language> table = Language::Parse(text.str(), error);
      EXPECT_TRUE(table.has_value()) << file.name << ": " << error;
      if (table) tables.emplace(file.name, std::move(*table));
    }
    return tables;
  }
};

TEST_F(ShippedTablesTest, SixTablesShipWithEnglishAsTheDefault) {
  const LanguageFiles files = LanguageFiles::FromFolder(kShippedFolder);
  // Stops the test here, since the next line dereferences the optional.
  ASSERT_TRUE(files.defaultXML.has_value());
  EXPECT_EQ(files.defaultXML->name, "English");
  std::vector<std::string> names;
  for (const glint::LanguageFile& file : files.languagesXML) names.push_back(file.name);
  EXPECT_THAT(names,
              ElementsAre("English", "French", "German", "Italian", "Portuguese", "Spanish"));
  EXPECT_THAT(log_, IsEmpty());
}

TEST_F(ShippedTablesTest, TheDefaultTableHasTheIdentifiersThatCodeAsksFor) {
  const std::map<std::string, Language> tables = ReadAll();
  ASSERT_TRUE(tables.contains("English"));
  for (const char* id : {"Twitter", "Twitter One", "Error Reconnect", "Error Server"})
    EXPECT_NE(tables.at("English").GetTextById(id, Language::LanguageType::UI), "Null") << id;
  // Exactly one of each token, in either order; a rich-text tag would fail this too, as
  // Placeholders returns tags as well.
  for (const char* id : {"Twitter", "Twitter One"})
    EXPECT_THAT(Placeholders(tables.at("English").GetTextById(id, Language::LanguageType::UI)),
                testing::UnorderedElementsAre("*name*", "*chain*"))
        << id;
}

// The share of one encounter reads in the singular, every other count in the plural: in each
// table the two texts differ, and only the plural one has the plural noun English uses.
TEST_F(ShippedTablesTest, TheShareOfOneEncounterIsSingularInEveryTable) {
  const std::map<std::string, std::pair<std::string, std::string>> nouns = {
      {"English", {"encounter", "encounters"}},  {"French", {"rencontre", "rencontres"}},
      {"German", {"Begegnung", "Begegnungen"}},  {"Italian", {"incontro", "incontri"}},
      {"Portuguese", {"encontro", "encontros"}}, {"Spanish", {"encuentro", "encuentros"}}};
  for (const auto& [name, table] : ReadAll()) {
    // A newly shipped table needs its nouns added above, or the test ends here before at() can
    // throw.
    ASSERT_TRUE(nouns.contains(name)) << name;
    const std::string one = table.GetTextById("Twitter One", Language::LanguageType::UI);
    const std::string many = table.GetTextById("Twitter", Language::LanguageType::UI);
    EXPECT_NE(one.find("*chain* " + nouns.at(name).first), std::string::npos)
        << name << ": " << one;
    // Needed because most plurals begin with the singular: "*chain* encounters" also contains
    // "*chain* encounter" and would pass the check above.
    EXPECT_EQ(one.find("*chain* " + nouns.at(name).second), std::string::npos)
        << name << ": " << one;
    EXPECT_NE(many.find("*chain* " + nouns.at(name).second), std::string::npos)
        << name << ": " << many;
  }
}

TEST_F(ShippedTablesTest, EveryTableHasExactlyTheDefaultsIdentifiersOnceWithTheirPlaceholders) {
  const std::map<std::string, Language> tables = ReadAll();
  ASSERT_TRUE(tables.contains("English"));
  std::map<std::string, std::string> english;
  for (const Language::Text& text : tables.at("English").texts)
    english.emplace(text.id, text.value);

  // English is compared with itself too, which is how its own repeated or empty entries are
  // caught.
  for (const auto& [name, table] : tables) {
    std::set<std::string> seen;
    for (const Language::Text& text : table.texts) {
      EXPECT_TRUE(seen.insert(text.id).second) << name << " repeats \"" << text.id << "\"";
      EXPECT_FALSE(text.value.empty()) << name << " leaves \"" << text.id << "\" empty";
      const auto reference = english.find(text.id);
      if (reference == english.end()) {
        ADD_FAILURE() << name << " has \"" << text.id << "\", which English lacks";
        // There is no English text to compare with, and reference must not be dereferenced.
        continue;
      }
      // Order counts: a translation that puts "*chain*" before "*name*" where English has the
      // reverse fails.
      EXPECT_EQ(Placeholders(text.value), Placeholders(reference->second))
          << name << " \"" << text.id << "\": " << text.value;
    }
    // The loop above finds surplus identifiers, this one the lacking ones; together they make the
    // sets equal.
    for (const auto& [id, value] : english)
      EXPECT_TRUE(seen.contains(id)) << name << " lacks \"" << id << "\"";
  }
}

}  // namespace
