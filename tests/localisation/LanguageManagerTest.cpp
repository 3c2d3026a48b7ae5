/*
 * Runs a LanguageManager on the headless platform with tables written to a temporary folder, and
 * checks which table it selects, stores, announces and falls back to. A test sets the device
 * language or stored preferences first, then makes a manager through Manager or Created, and reads
 * back texts, preferences, log lines and the change count. The later record tests add a
 * DataManager, fire its load event by hand and compare the JSON that a save leaves in the
 * preferences. Setup order matters, because the folder is listed when the manager is made and the
 * language is chosen in OnCreate.
 */
#include "localisation/LanguageManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "LocalisationFixture.h"
#include "persistence/DataManager.h"

namespace {

using glint::DeviceLanguage;
using glint::LanguageFiles;
using glint::LanguageManager;
using glint::test::TableXml;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using LanguageType = LanguageManager::LanguageType;
// The selected language's number is kept under this key as an integer, separately from the JSON
// record under UserData::key.
constexpr const char* kKey = "HQYEPANVCBAS346";

// Four small tables, each answering "Hello" in its own language.
class LanguageManagerTest : public glint::test::LocalisationFixture {
 protected:
  LanguageManagerTest() {
    WriteTable("English.xml", TableXml({{"Hello", "Hello"}, {"Title", "Hunt"}}));
    WriteTable("Spanish.xml", TableXml({{"Hello", "Hola"}}));
    WriteTable("French.xml", TableXml({{"Hello", "Bonjour"}}));
    WriteTable("Chinese.xml", TableXml({{"Hello", "\u4F60\u597D"}}));
  }

  // Lists the folder at the moment of the call, so a test that adds or removes a table must do so
  // before this to affect which languages are offered.
  LanguageManager& Manager() { return Manager(LanguageFiles::FromFolder(folder_.path())); }
  // Replaces the current manager, so references from an earlier call are dead afterwards. The
  // subscription is in place before OnCreate can run, which lets changeCount_ include the
  // announcement made during creation. The count is not reset here.
  LanguageManager& Manager(LanguageFiles files) {
    manager_ = std::make_unique<LanguageManager>(std::move(files));
    engine_.assets().Add(*manager_);
    changes_ = manager_->onLanguageChanged.Subscribe([this] { ++changeCount_; });
    return *manager_;
  }
  // The device language has to be set before OnCreate, which reads it when no number is stored.
  // Calling Manager alone leaves the manager uncreated, as the first-lookup test needs.
  LanguageManager& Created(std::string_view deviceLanguage) {
    platform_.deviceFacts().culture.language = std::string(deviceLanguage);
    LanguageManager& manager = Manager();
    manager.OnCreate();
    return manager;
  }
  std::string Hello() { return manager_->GetText("Hello", LanguageType::UI); }
  std::optional<int> StoredNumber() { return platform_.preferences().GetInt(kKey); }

  std::unique_ptr<LanguageManager> manager_;
  // Declared after manager_, so it is destroyed before the manager whose event it refers to.
  engine::Subscription changes_;
  int changeCount_ = 0;
};

// Both Chinese variants end at the one Chinese table. Japanese is a known language without a table
// here, so the error gives its name; Klingon is not a known name and is reported as Unknown. Both
// fall back to English.
TEST_F(LanguageManagerTest, TheDeviceLanguageChoosesTheTableAtCreation) {
  struct Case {
    const char* device;
    DeviceLanguage selected;
    const char* hello;
    const char* error;
  };
  for (const Case& c : {
           Case{"Spanish", DeviceLanguage::Spanish, "Hola", nullptr},
           Case{"ChineseSimplified", DeviceLanguage::Chinese, "\u4F60\u597D", nullptr},
           Case{"ChineseTraditional", DeviceLanguage::Chinese, "\u4F60\u597D", nullptr},
           Case{"Japanese", DeviceLanguage::English, "Hello",
                "error No existe el fichero para el lenguaje: Japanese"},
           Case{"Klingon", DeviceLanguage::English, "Hello",
                "error No existe el fichero para el lenguaje: Unknown"},
       }) {
    // The previous turn stored its own selection, and a stored number wins over the device, so
    // without this the later cases would all repeat the first one's Spanish.
    platform_.preferences().DeleteKey(kKey);
    // Keeps an error from an earlier turn from satisfying this turn's Contains check.
    log_.clear();
    LanguageManager& manager = Created(c.device);
    EXPECT_EQ(manager.selectedLanguage(), c.selected) << c.device;
    // What is stored is the language really selected: for Japanese that is English, not the
    // device's language.
    EXPECT_EQ(StoredNumber(), static_cast<int>(c.selected)) << c.device;
    EXPECT_EQ(Hello(), c.hello) << c.device;
    if (c.error != nullptr) {
      EXPECT_THAT(log_, Contains(c.error)) << c.device;
    }
  }
}

TEST_F(LanguageManagerTest, AStoredNumberWinsOverTheDeviceAndAnInvalidOneFallsBackToEnglish) {
  platform_.preferences().SetInt(kKey, static_cast<int>(DeviceLanguage::French));
  EXPECT_EQ(Created("Spanish").selectedLanguage(), DeviceLanguage::French);
  EXPECT_EQ(Hello(), "Bonjour");

  // 99 belongs to no language, so the log can only show the number. The device's Spanish is not
  // consulted: English is selected and its number, 10, overwrites the 99.
  platform_.preferences().SetInt(kKey, 99);
  EXPECT_EQ(Created("Spanish").selectedLanguage(), DeviceLanguage::English);
  EXPECT_EQ(StoredNumber(), 10);
  EXPECT_TRUE(Logged("error", "No existe el fichero para el lenguaje: 99"));
}

TEST_F(LanguageManagerTest, ChangingToTheSelectedLanguageReadsItAgainAnnouncesAndStores) {
  LanguageManager& manager = Created("English");
  // Creation itself announces once, so the explicit change below must bring the count to 2.
  ASSERT_EQ(changeCount_, 1);
  WriteTable("English.xml", TableXml({{"Hello", "Hi again"}}));
  // Spoils the stored number, so that finding 10 again proves that the change wrote it even though
  // the selection stayed the same.
  platform_.preferences().SetInt(kKey, 0);

  manager.ChangeLanguage(DeviceLanguage::English);
  EXPECT_EQ(changeCount_, 2);
  EXPECT_EQ(StoredNumber(), 10);
  EXPECT_EQ(Hello(), "Hi again");
}

TEST_F(LanguageManagerTest, AFirstLookupLoadsTheSelectedLanguage) {
  // OnCreate is deliberately left out: nothing is selected or stored until GetText needs a table,
  // and that lookup then announces and stores just as creation does.
  LanguageManager& manager = Manager();
  EXPECT_FALSE(StoredNumber().has_value());
  EXPECT_EQ(manager.GetText("Title", LanguageType::Description), "Hunt");
  EXPECT_EQ(changeCount_, 1);
  EXPECT_EQ(StoredNumber(), 10);
}

TEST_F(LanguageManagerTest, PreAndPostTextsWrapTheLookedUpText) {
  LanguageManager& manager = Created("English");
  EXPECT_EQ(manager.GetText("(", "Title", ")", LanguageType::UI), "(Hunt)");
  EXPECT_EQ(manager.GetText("", "Title", "", LanguageType::UI), "Hunt");
  EXPECT_EQ(manager.GetText("Title", ": 12", LanguageType::Answer), "Hunt: 12");
  // The surrounding texts are applied after the lookup, so a missing identifier gives its "Null"
  // between the brackets.
  EXPECT_EQ(manager.GetText("[", "Missing", "]", LanguageType::UI), "[Null]");
}

TEST_F(LanguageManagerTest, AnUnreadableTableIsLoggedAndTheDefaultTableIsUsed) {
  // The text stops inside the Text element. The file still has a language's name and is offered,
  // so the fault shows only when the table is read.
  WriteTable("Spanish.xml", "<Language><Texts><Text Id=\"Hello\" Value=\"Hola\"");
  LanguageManager& manager = Created("English");
  manager.ChangeLanguage(DeviceLanguage::Spanish);
  EXPECT_EQ(manager.selectedLanguage(), DeviceLanguage::English);
  EXPECT_EQ(StoredNumber(), 10);
  EXPECT_EQ(Hello(), "Hello");
  // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
  // logged.
  ASSERT_FALSE(log_.empty());
  EXPECT_THAT(log_.back(),
              HasSubstr("error Error: El fichero del lenguaje Spanish está mal formado"));

  // The manager listed the folder while this file existed and still offers French. Reading it now
  // fails at the file itself, which gives a different message from a malformed table.
  std::filesystem::remove(folder_.path() / "French.xml");
  manager.ChangeLanguage(DeviceLanguage::French);
  EXPECT_EQ(manager.selectedLanguage(), DeviceLanguage::English);
  EXPECT_THAT(log_.back(),
              HasSubstr("error Error: No se puede leer el fichero del lenguaje French"));
}

TEST_F(LanguageManagerTest, ABrokenDefaultTableLeavesEveryLookupNull) {
  // Well-formed XML with the wrong root, which counts as malformed just like a text that is cut
  // short.
  WriteTable("English.xml", "<Table/>");
  LanguageManager& manager = Created("Spanish");
  manager.ChangeLanguage(DeviceLanguage::English);
  EXPECT_EQ(manager.selectedLanguage(), DeviceLanguage::English);
  // The Spanish table loaded at creation is not kept as a substitute: once the default fails,
  // "Hola" is gone as well.
  EXPECT_EQ(Hello(), "Null");
  // The default is read once, not once as the language and again as the fallback.
  EXPECT_EQ(std::count_if(log_.begin(), log_.end(),
                          [](const std::string& line) {
                            return line.find("English está mal formado") != std::string::npos;
                          }),
            1);
}

TEST_F(LanguageManagerTest, WithoutADefaultTableBeginComplainsAndLookupsAnswerNull) {
  // Must precede Created, which lists the folder; removed later, the default would still be listed
  // and only fail on reading.
  std::filesystem::remove(folder_.path() / "English.xml");
  LanguageManager& manager = Created("Japanese");
  manager.OnBegin();
  EXPECT_TRUE(Logged("error", "Falta decir que idioma es el predeterminado."));
  EXPECT_EQ(manager.selectedLanguage(), DeviceLanguage::English);
  EXPECT_EQ(Hello(), "Null");
}

TEST_F(LanguageManagerTest, OfferedLanguagesAreSortedWhateverTheConfiguredOrder) {
  // Built by hand because FromFolder would settle the order itself. No default is set, which
  // listing the languages does not need.
  LanguageFiles files;
  for (const char* name : {"Spanish", "English", "Chinese", "French"})
    files.languagesXML.push_back({name, folder_.path() / (std::string(name) + ".xml")});
  EXPECT_THAT(Manager(std::move(files)).GetLanguages(),
              ElementsAre("Chinese", "English", "French", "Spanish"));
}

TEST_F(LanguageManagerTest, OnlyFilesNamedAfterALanguageAreOffered) {
  WriteTable("Klingon.xml", TableXml({{"Hello", "nuqneH"}}));
  WriteTable("notes.txt", "not a table");
  const LanguageFiles files = LanguageFiles::FromFolder(folder_.path());
  ASSERT_TRUE(files.defaultXML.has_value());
  EXPECT_EQ(files.defaultXML->name, "English");
  EXPECT_THAT(Manager(files).GetLanguages(),
              ElementsAre("Chinese", "English", "French", "Spanish"));
  EXPECT_TRUE(
      Logged("warning", "Fichero de idioma ignorado, su nombre no es un idioma: Klingon.xml"));

  // A folder that cannot be read gives an empty result and a logged error, not an exception.
  const LanguageFiles none = LanguageFiles::FromFolder(folder_.path() / "missing");
  EXPECT_FALSE(none.defaultXML.has_value());
  EXPECT_TRUE(none.languagesXML.empty());
  EXPECT_THAT(log_.back(), HasSubstr("error Error: No se puede leer la carpeta de idiomas"));
}

// The persisted record, as the user-data store hands it over and writes it back.
struct RecordCase {
  const char* what;
  // Empty means that the key is absent from the preferences, as on a first run.
  std::optional<std::string> stored;
  DeviceLanguage applied;
  // Shows the record as it was read, before the decision: the unsettled case logs French False
  // although Spanish is applied.
  const char* logLine;
  const char* saved;
};

// Lets GoogleTest print a failing case by its description instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const RecordCase& c) { return out << c.what; }

// Parameters come through WithParamInterface, so TEST_F can share this fixture as long as the test
// does not call GetParam.
class LanguageRecordTest : public LanguageManagerTest,
                           public ::testing::WithParamInterface<RecordCase> {
 protected:
  // The data manager is registered before a test creates its language manager, so it is there when
  // OnBegin looks for one.
  LanguageRecordTest() { engine_.assets().Add(data_); }
  void LoadStoredRecords() {
    data_.hasServerPriority = false;
    data_.onLoadUserData();
  }
  std::optional<std::string> SaveAndReadRecord() {
    // Opens saving explicitly, so an absent record afterwards cannot be blamed on this switch.
    data_.canSave = true;
    glint::DataManager::SaveAllUserData();
    return platform_.preferences().GetString(LanguageManager::UserData::key);
  }

  glint::DataManager data_;
};

TEST_P(LanguageRecordTest, DecidesBetweenTheDeviceAndTheUsersChoice) {
  const RecordCase& c = GetParam();
  // An empty optional writes nothing, which keeps "no record" distinct from a record with an empty
  // text.
  if (c.stored) platform_.preferences().SetString(LanguageManager::UserData::key, *c.stored);
  LanguageManager& manager = Created("Spanish");
  manager.OnBegin();

  LoadStoredRecords();
  EXPECT_EQ(manager.selectedLanguage(), c.applied);
  EXPECT_THAT(log_, Contains(c.logLine));
  EXPECT_EQ(SaveAndReadRecord(), c.saved);
}

// With languageDetected false the stored language gives way to the device's, so 14 (French)
// becomes 34 (Spanish) and the flag turns true. With true the stored language stays, but is saved
// as the one really applied: 41 (ChineseTraditional) becomes 6 (Chinese), and the unknown 99
// becomes 10 (English).
INSTANTIATE_TEST_SUITE_P(
    Records, LanguageRecordTest,
    ::testing::Values(
        RecordCase{"first run", std::nullopt, DeviceLanguage::Spanish, "info English False",
                   R"({"language":34,"languageDetected":true})"},
        RecordCase{"settled", R"({"language":14,"languageDetected":true})", DeviceLanguage::French,
                   "info French True", R"({"language":14,"languageDetected":true})"},
        RecordCase{"not yet settled", R"({"language":14,"languageDetected":false})",
                   DeviceLanguage::Spanish, "info French False",
                   R"({"language":34,"languageDetected":true})"},
        RecordCase{"settled on a variant", R"({"language":41,"languageDetected":true})",
                   DeviceLanguage::Chinese, "info ChineseTraditional True",
                   R"({"language":6,"languageDetected":true})"},
        RecordCase{"outside the enumeration", R"({"language":99,"languageDetected":true})",
                   DeviceLanguage::English, "error No existe el fichero para el lenguaje: 99",
                   R"({"language":10,"languageDetected":true})"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "first run"
      // becomes "firstrun".
      std::string name = info.param.what;
      std::erase(name, ' ');
      return name;
    });

TEST_F(LanguageRecordTest, NothingIsSavedBeforeARecordWasApplied) {
  LanguageManager& manager = Created("Spanish");
  manager.OnBegin();
  EXPECT_EQ(SaveAndReadRecord(), std::nullopt);
  // Proves that the save did run, so the missing language record is the manager's doing and not a
  // skipped save.
  EXPECT_TRUE(Logged("info", "Guardado DataManager+UserData"));
}

TEST_F(LanguageManagerTest, WithoutAUserDataStoreBeginSaysSoAndCarriesOn) {
  LanguageManager& manager = Created("Spanish");
  manager.OnBegin();
  EXPECT_TRUE(Logged("error", "Error: LanguageManager no puede guardar el idioma sin DataManager"));
  EXPECT_EQ(Hello(), "Hola");
}

}  // namespace
