/*
 * Drives the hunt data panel as a user would, with taps on its controls, over the running app and
 * a temporary data folder. Taps go through the platform's pointer queue and take effect when a
 * frame runs. Results are read from the status line, the confirm row, the app's managers and the
 * files written. An import has two steps: the first press says what would be added, and only the
 * confirm button changes anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreenApp.h"
#include "TempFolder.h"
#include "chains/ChainManager.h"
#include "engine/ui/Text.h"
#include "exchange/ArchiveJson.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenNames.h"
#include "hunt/UndoHistory.h"
#include "timer/TimeManager.h"

namespace {

using glint::ChainManager;

// The hunt data panel over a data folder of its own, opened from the options panel.
class DataPanelTest : public ScreenApp {
 protected:
  // The data folder must be set before Start, so that the app never opens its store anywhere else.
  // The two taps then open the options panel and, from it, the data panel.
  void SetUp() override {
    platform_.deviceFacts().persistentDataPath = folder_.path().string();
    Start();
    Tap("GameModeUI/OpenCloseOptions");
    TapPanel("OptionsPanel/Card/OpenDataPanel");
  }

  // A wrong path fails the test but still returns the scene's root, so callers have an object to
  // work with instead of a null pointer.
  engine::GameObject& PanelObject(const std::string& path) {
    engine::GameObject* object = scene().Find("Panels/" + path);
    EXPECT_NE(object, nullptr) << path;
    return object != nullptr ? *object : scene().root();
  }
  // Press and release are queued at the control's centre and handled in a single frame. The
  // control must be laid out and not covered there, or the tap lands elsewhere.
  void TapPanel(const std::string& path) {
    const engine::ui::Vec2 centre = engine::ui::RectTransform::RectOf(PanelObject(path)).center();
    platform_.QueuePointer(engine::PointerEvent::Kind::Down, centre);
    platform_.QueuePointer(engine::PointerEvent::Kind::Up, centre);
    app_->RunFrames(1);
  }
  void Press(const std::string& control) { TapPanel("DataPanel/Card/" + control); }
  std::string Status() {
    return PanelObject("DataPanel/Card/ArchiveStatus")
        .GetComponent<engine::ui::Text>()
        ->shownText();
  }
  bool ConfirmShown() { return PanelObject("DataPanel/Card/ConfirmRow").ActiveInHierarchy(); }
  // Replaces the path in the panel's field with one inside the test's folder; without it the panel
  // works on its default file there, glint-hunts.json.
  void UsePath(const std::string& name) {
    PanelObject("DataPanel/Card/PathBox/ArchivePath")
        .GetComponent<engine::ui::InputField>()
        ->SetText((folder_.path() / name).string());
  }
  // Saving a chain shows the chain list; the panel opens again over it.
  void Reopen() {
    glint::ResourceManager::Instance()->LoadPanel(glint::screen::kDataPanel);
    app_->RunFrames(1);
  }
  static ChainManager& chains() { return *ChainManager::Instance(); }
  // Sets the count and the name first, because SaveChain takes no arguments and saves the hunt as
  // it stands.
  static void SaveChain(const std::string& name, int encounters) {
    ShinyManager().ChangeChainValue(std::to_string(encounters));
    chains().SetChainName(name);
    chains().SaveChain();
  }
  static glint::ShinyManager& ShinyManager() { return *glint::ShinyManager::Instance(); }

  glint::test::TempFolder folder_;
};

TEST_F(DataPanelTest, AnImportShowsWhatItAddsAndAddsOnlyOnceConfirmed) {
  SaveChain("Fish, Chips <b>", 12);
  SaveChain("ñ 🎉", 3);
  Reopen();
  Press("ExportArchive");
  ASSERT_TRUE(folder_.ReadFile("glint-hunts.json")) << Status();

  // The file holds only chains kept here.
  Press("ImportArchive");
  // Both chains in the file match kept ones, so an immediate import of one's own export adds no
  // duplicates and needs no confirmation.
  EXPECT_EQ(Status(), "This file holds nothing to add.\nAlready kept, so left out: 2.");
  EXPECT_FALSE(ConfirmShown());

  // Removes the second chain, leaving the file with one chain that is new here and one that is
  // still kept.
  chains().RemoveChain(chains().GetChains()[1].get());
  Press("ImportArchive");
  EXPECT_EQ(Status(), "Saved hunts this file adds: 1 (ñ 🎉)\nAlready kept, so left out: 1.");
  EXPECT_TRUE(ConfirmShown());
  // The preview is on screen, yet the list still has its single chain.
  EXPECT_EQ(chains().GetChains().size(), 1u);
  TapPanel("DataPanel/Card/ConfirmRow/CancelImport");
  EXPECT_FALSE(ConfirmShown());
  EXPECT_EQ(chains().GetChains().size(), 1u);

  // Cancelling dropped the pending import, so the file has to be chosen again before it can be
  // confirmed.
  Press("ImportArchive");
  TapPanel("DataPanel/Card/ConfirmRow/ConfirmImport");
  EXPECT_EQ(Status(), "Saved hunts added: 1.");
  ASSERT_EQ(chains().GetChains().size(), 2u);
  EXPECT_EQ(chains().GetChains()[0]->name(), "Fish, Chips <b>");
  EXPECT_EQ(chains().GetChains()[1]->name(), "ñ 🎉");
  EXPECT_EQ(chains().GetChains()[1]->chain(), 3);
  // The instant of saving came along with the chain.
  EXPECT_FALSE(chains().GetChains()[1]->savedAt().empty());
  // A second confirm has nothing pending any more.
  EXPECT_FALSE(ConfirmShown());
}

TEST_F(DataPanelTest, AnArchivesHuntIsTakenThroughTheHuntOnlyWhereNoneRuns) {
  // An archive without chains, so whatever the panel offers comes from the hunt alone.
  const std::string archive = glint::ArchiveToJson(
      {.chains = {},
       .hunt = {.game = 5, .mode = 4, .chain = 25, .shinyCharm = true, .seconds = 90}});
  folder_.Write("hunt.json", archive);
  UsePath("hunt.json");
  // No count can be -1, so this value shows that the change event has not fired.
  int announced = -1;
  const engine::Subscription counted =
      ShinyManager().onChainChanged.Subscribe([&announced](int chain) { announced = chain; });
  Press("ImportArchive");
  EXPECT_EQ(Status(), "It also takes its hunt at 25 encounters.");
  TapPanel("DataPanel/Card/ConfirmRow/CancelImport");
  // After a cancel the game, the count, the event and the clock must all be untouched.
  EXPECT_EQ(ShinyManager().gameSelected(), 0);
  EXPECT_EQ(ShinyManager().chain(), 0);
  EXPECT_EQ(announced, -1);
  EXPECT_EQ(glint::TimeManager::Instance()->timePassed(), 0);

  Press("ImportArchive");
  TapPanel("DataPanel/Card/ConfirmRow/ConfirmImport");
  EXPECT_EQ(Status(), "Its hunt goes on at 25 encounters.");
  EXPECT_EQ(ShinyManager().gameSelected(), 5);
  EXPECT_EQ(ShinyManager().mode()->name(), "Chain Fishing");
  EXPECT_EQ(ShinyManager().chain(), 25);
  EXPECT_TRUE(ShinyManager().shinyCharm());
  // The event fired with the new count, so listeners such as a display learn of the imported hunt.
  EXPECT_EQ(announced, 25);
  EXPECT_EQ(glint::TimeManager::Instance()->timePassed(), 90);
  // The archive doesn't mark its hunt as paused, so the clock goes on from the imported 90
  // seconds.
  EXPECT_TRUE(glint::TimeManager::Instance()->isCounting());
  // Undoing would put this device's count under the file's hunt and time.
  EXPECT_FALSE(glint::UndoHistory::Instance()->canUndo());

  // Now a hunt runs: the same file would only leave it be.
  Press("ImportArchive");
  EXPECT_EQ(Status(), "This file holds nothing to add.");
  EXPECT_FALSE(ConfirmShown());
}

TEST_F(DataPanelTest, AFileThatCannotBeUsedSaysWhyAndOffersNothing) {
  // Valid JSON with the right format, so the refusal is about version 9 and nothing before it.
  folder_.Write("bad.json", "{\"format\":\"glint-hunts\",\"version\":9}");
  UsePath("bad.json");
  Press("ImportArchive");
  EXPECT_NE(Status().find("This file can't be used: "), std::string::npos) << Status();
  EXPECT_NE(Status().find("version 9 is not one this app reads"), std::string::npos) << Status();
  EXPECT_FALSE(ConfirmShown());
  UsePath("missing.json");
  Press("ImportArchive");
  EXPECT_NE(Status().find("can't be read"), std::string::npos) << Status();
  // The folder is missing, so the export has to report the failure in the status line.
  UsePath("no-folder/hunts.json");
  Press("ExportArchive");
  EXPECT_NE(Status().find("can't be written"), std::string::npos) << Status();
}

TEST_F(DataPanelTest, TheChainTableGoesBesideTheArchivesPath) {
  // The name starts with an equals sign, which a spreadsheet would take for a formula.
  SaveChain("=2+5+cmd|/C calc!A0", 4);
  Reopen();
  Press("ExportCsv");
  const std::optional<std::string> table = folder_.ReadFile("glint-hunts.csv");
  ASSERT_TRUE(table) << Status();
  // The leading line break ties the match to the start of a row, where the apostrophe must stand.
  // The search stops after the method because the time of saving differs from run to run.
  EXPECT_NE(table->find("\r\n'=2+5+cmd|/C calc!A0,4,Gen I,Wild,"), std::string::npos) << *table;
}

}  // namespace
