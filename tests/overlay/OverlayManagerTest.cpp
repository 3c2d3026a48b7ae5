/*
 * Runs the app with its data folder in a temporary place and checks when the overlay files are
 * written. Each test starts the app through StartIn, switches the overlay on with ChangeOverlay,
 * and runs frames, since changes reach the files on a frame. Log lines are gathered from start-up
 * onwards to count reported failures.
 */
#include "overlay/OverlayManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenApp.h"
#include "TempFolder.h"
#include "engine/Log.h"
#include "persistence/DataManager.h"

namespace {

using glint::OverlayManager;

class OverlayManagerTest : public ScreenApp {
 protected:
  // Left empty so that a test can choose the data folder before the app starts; StartIn sets the
  // path first and then calls Start.
  void SetUp() override {}

  void StartIn(const std::filesystem::path& folder) {
    platform_.deviceFacts().persistentDataPath = folder.string();
    Start();
    log_ = app_->engine().log().onMessage.Subscribe(
        [this](engine::LogLevel, const std::string& line) { lines_.push_back(line); });
  }
  static OverlayManager& overlay() { return *OverlayManager::Instance(); }

  glint::test::TempFolder folder_;
  std::vector<std::string> lines_;
  // Declared after lines_, so it is destroyed first, before the list its callback appends to.
  engine::Subscription log_;
};

TEST_F(OverlayManagerTest, OnlyAChangeRewritesTheFiles) {
  StartIn(folder_.path());
  overlay().ChangeOverlay();
  ASSERT_TRUE(folder_.ReadFile("overlay.txt"));
  // Deleting the file makes a rewrite visible: it can only come back if a frame writes it again.
  std::filesystem::remove(folder_.path() / "overlay.txt");
  app_->RunFrames(3);
  EXPECT_FALSE(folder_.ReadFile("overlay.txt")) << "rewritten with nothing changed";
  hunt().IncreaseChain();
  app_->RunFrames(1);
  const std::optional<std::string> text = folder_.ReadFile("overlay.txt");
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->starts_with("Encounters: 1\n")) << *text;
}

TEST_F(OverlayManagerTest, TheOptionIsARecordOfItsOwn) {
  StartIn(folder_.path());
  overlay().ChangeOverlay();
  glint::DataManager::SaveAllUserData();
  EXPECT_EQ(platform_.preferences().GetString(OverlayManager::UserData::key), "{\"enabled\":true}");
}

TEST_F(OverlayManagerTest, AFolderThatCannotBeWrittenIsLoggedOnceAChange) {
  // The subfolder is not created, so writing fails; three frames must still give one log line.
  StartIn(folder_.path() / "missing");
  overlay().ChangeOverlay();
  app_->RunFrames(3);
  EXPECT_EQ(std::count_if(lines_.begin(), lines_.end(),
                          [](const std::string& line) {
                            return line.starts_with(
                                "Error: the stream overlay overlay.txt can't be written (");
                          }),
            1);
}

}  // namespace
