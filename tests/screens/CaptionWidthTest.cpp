#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "App.h"
#include "ConsentedDevice.h"
#include "automation/DeviceSetup.h"
#include "automation/ScriptRunner.h"
#include "chains/ChainManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Group.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "frame/ResourceManager.h"
#include "headless/HeadlessAutomation.h"
#include "headless/HeadlessPlatform.h"
#include "hunt/ShinyManager.h"
#include "hunt/TutorialUI.h"
#include "localisation/LanguageFiles.h"
#include "screens/Notice.h"
#include "screens/Toast.h"
#include "sdl/FontSet.h"
#include "sdl/TextLayout.h"

// Every caption the screens show, in every shipped language, fits its control at the two phone
// window sizes, measured with the window's own fonts and text layout; and every control a
// finger taps is at least 44 by 44 window pixels at each phone size.
namespace {

const std::filesystem::path kContent = GLINT_CONTENT_DIR;

struct WindowSize {
  const char* name;
  // Window pixels per canvas pixel: both windows have the reference canvas's shape.
  float scale;
};
constexpr WindowSize kSizes[] = {{"540x960", 0.75f}, {"360x640", 0.5f}};
// The smallest finger target, in window pixels; the tour's largest window (1080x1920, 1.5 pixels
// a canvas pixel) asks least of a control, the smallest (0.5) most.
constexpr float kFingerPixels = 44.0f;
constexpr float kSmallestPhoneScale = 0.5f;

bool Shows(const engine::GameObject& object) {
  return object.ActiveInHierarchy() && engine::ui::Group::EffectiveAlpha(object) > 0.0f;
}

std::vector<std::string> ShippedLanguages() {
  std::vector<std::string> names;
  for (const glint::LanguageFile& file :
       glint::LanguageFiles::FromFolder(kContent / "languages").languagesXML)
    names.push_back(file.name);
  return names;
}

// Stands in for the window at each screenshot of a script: the stop is measured instead.
class MeasuringAutomation : public headless::HeadlessAutomation {
 public:
  MeasuringAutomation(headless::HeadlessPlatform& platform,
                      std::function<void(const std::string&)> measure)
      : HeadlessAutomation(platform), measure_(std::move(measure)) {}

  bool SaveScreenshot(engine::Scene&, const engine::ui::SpriteCatalog&,
                      const std::filesystem::path& file) override {
    measure_(file.stem().string());
    return true;
  }

 private:
  std::function<void(const std::string&)> measure_;
};

// The font library, started before the fonts open and ended after they close.
struct FontLibrary {
  FontLibrary() { TTF_Init(); }
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary() { TTF_Quit(); }
};

class CaptionWidthTest : public ::testing::TestWithParam<std::string> {
 protected:
  CaptionWidthTest() {
    platform_.deviceFacts().culture = engine::Culture::ForLanguage(GetParam());
    platform_.SetUtcNow(std::chrono::sys_days{std::chrono::March / 1 / 2026});
    // The offline backend never signs a new device in, so boot would stop at the loading
    // screen; the privacy panel of a first start still shows.
    glint::test::MarkSignedInOnce(platform_.preferences());
  }

  void Boot() {
    app_ = std::make_unique<glint::App>(platform_, glint::AppOptions{.randomSeed = 7});
  }

  // Every text on screen now, laid out at each window size; one line per text that does not
  // fit its rectangle.
  void Measure(const std::string& stop) {
    for (const engine::ui::DrawCommand& command : engine::ui::BuildDrawList(scene())) {
      if (command.kind != engine::ui::DrawCommand::Kind::Text || command.text.empty()) continue;
      for (const WindowSize& size : kSizes) {
        const SDL_FRect box{command.rect.x * size.scale, command.rect.y * size.scale,
                            command.rect.width * size.scale, command.rect.height * size.scale};
        const sdl::TextBlock block = layout_.Arrange(command.text, command.style, box, size.scale);
        if (block.fits) continue;
        overflows_.push_back(std::string(size.name) + " " + stop + ": \"" + command.text +
                             "\" needs " + std::to_string(block.bounds.w) + "x" +
                             std::to_string(block.bounds.h) + " px in " + std::to_string(box.w) +
                             "x" + std::to_string(box.h));
      }
    }
  }

  // Every shown control a finger taps, once per stop, that is smaller than a finger at the
  // smallest phone size.
  void MeasureTargets(const std::string& stop, const engine::GameObject& object) {
    if (!Shows(object)) return;
    const auto* button = object.GetComponent<engine::ui::Button>();
    const auto* field = object.GetComponent<engine::ui::InputField>();
    if ((button != nullptr && button->IsInteractable()) ||
        (field != nullptr && field->IsInteractable())) {
      const engine::ui::Rect rect = engine::ui::RectTransform::RectOf(object);
      const float side = std::min(rect.width, rect.height) * kSmallestPhoneScale;
      if (side < kFingerPixels)
        smallTargets_.insert(
            stop + ": " + object.Path() + " is " +
            std::to_string(static_cast<int>(rect.width * kSmallestPhoneScale)) + "x" +
            std::to_string(static_cast<int>(rect.height * kSmallestPhoneScale)) + " px at 360x640");
    }
    for (const auto& child : object.children()) MeasureTargets(stop, *child);
  }

  void ExpectEverythingFits() {
    std::string lines;
    for (const std::string& overflow : overflows_) lines += "\n  " + overflow;
    EXPECT_TRUE(overflows_.empty()) << GetParam() << ", texts that do not fit:" << lines;
  }

  void ExpectFingerSizedTargets() {
    std::string lines;
    for (const std::string& target : smallTargets_) lines += "\n  " + target;
    EXPECT_TRUE(smallTargets_.empty()) << "controls smaller than a finger:" << lines;
  }

  engine::Scene& scene() { return app_->engine().scene(); }

  headless::HeadlessPlatform platform_;
  std::unique_ptr<glint::App> app_;
  FontLibrary library_;
  sdl::FontSet fonts_{kContent / "fonts.txt"};
  sdl::TextLayout layout_{fonts_};
  std::vector<std::string> overflows_;
  std::set<std::string> smallTargets_;
};

TEST_P(CaptionWidthTest, EveryStopOfTheScreenTourFits) {
  ASSERT_TRUE(fonts_.usable());
  Boot();
  MeasuringAutomation automation(platform_, [this](const std::string& stop) {
    Measure(stop);
    MeasureTargets(stop, scene().root());
  });
  std::ifstream script(GLINT_SCREEN_TOUR);
  ASSERT_TRUE(script.is_open());
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(glint::ScriptRunner(*app_, automation, out, err).Run(script),
            glint::ScriptRunner::kRanThrough)
      << err.str();
  ExpectEverythingFits();
  // The sizes are the same in every language; one is enough to name the small ones.
  if (GetParam() == "English") ExpectFingerSizedTargets();
}

// A name typed as long as the field takes, emoji and all, stays inside every row that shows it:
// the chain list and the statistics end it in an ellipsis at the row's own size.
TEST_P(CaptionWidthTest, ALongNameStaysInsideEveryRowThatShowsIt) {
  glint::test::MakeReturningDevice(platform_.preferences());
  Boot();
  app_->RunFor(1.0);
  if (auto* header = scene().Find("Menus/MainMenu/GameModeUI"))
    if (auto* tutorial = header->GetComponent<glint::TutorialUI>()) tutorial->EndTutorial();
  glint::ChainManager& chains = *glint::ChainManager::Instance();
  for (const char* name :
       {"\U0001F95A\U0001F95A\U0001F95A Eggs from the daycare, second box, at last",
        "Averyveryverylongwordthatnobodywouldevertypebutsomeonewill"}) {
    glint::ShinyManager::Instance()->ChangeChainValue("4321");
    chains.EndChain();
    app_->RunFrames(1);
    chains.SetChainName(name);
    chains.SaveChain();
    app_->RunFrames(2);
    glint::ResourceManager::Instance()->CloseCurrentPanel();
  }
  glint::ResourceManager::Instance()->LoadMenu("ChainMenu");
  app_->RunFor(0.5);
  Measure("chain list");
  glint::ResourceManager::Instance()->LoadPanel("StatsPanel");
  app_->RunFrames(2);
  Measure("statistics");
  ExpectEverythingFits();
}

// The short messages and pages this app adds to a tap, and the loading screen's way on.
TEST_P(CaptionWidthTest, EveryMessageOfALinkAShareOrAnOfflineStartFits) {
  glint::test::MakeReturningDevice(platform_.preferences());
  Boot();
  app_->RunFor(1.0);
  for (const char* toast : {"No Address", "Share Copied"}) {
    glint::ShowToastOnScreen(scene(), toast);
    app_->RunFrames(2);
    Measure(toast);
  }
  glint::ShowNotice(scene(), "Working Offline");
  app_->RunFrames(2);
  Measure("Working Offline");
  glint::ResourceManager::Instance()->LoadMenu("LoadingMenu");
  app_->RunFrames(1);
  if (auto* button = scene().Find("Menus/LoadingMenu/WorkOffline")) button->SetActive(true);
  app_->RunFrames(1);
  Measure("WorkOffline");
  ExpectEverythingFits();
}

// The header and the odds row name the method; every game's every method fits both.
TEST_P(CaptionWidthTest, EveryMethodNameFits) {
  glint::test::MakeReturningDevice(platform_.preferences());
  Boot();
  app_->RunFor(1.0);
  if (auto* header = scene().Find("Menus/MainMenu/GameModeUI"))
    if (auto* tutorial = header->GetComponent<glint::TutorialUI>()) tutorial->EndTutorial();
  glint::ShinyManager& hunt = *glint::ShinyManager::Instance();
  for (const glint::Game* game : hunt.GetGames()) {
    for (std::size_t mode = 0; mode < game->modes.size(); ++mode) {
      hunt.ChangeGame(game->gameID);
      hunt.ChangeMode(static_cast<int>(mode));
      app_->RunFrames(2);
      Measure(game->name + " " + hunt.mode()->name());
    }
  }
  ExpectEverythingFits();
}

// A notice about the store can show over any screen at start.
TEST_P(CaptionWidthTest, EveryStoreNoticeFits) {
  glint::test::MakeReturningDevice(platform_.preferences());
  Boot();
  app_->RunFor(1.0);
  for (const sqlite::StoreNotice notice :
       {sqlite::StoreNotice::SetAside, sqlite::StoreNotice::ReadOnly,
        sqlite::StoreNotice::StorageFull, sqlite::StoreNotice::InUse,
        sqlite::StoreNotice::Unusable}) {
    const std::string textId = *glint::StoreNoticeText(notice);
    glint::ShowNotice(scene(), textId);
    app_->RunFrames(2);
    Measure(textId);
  }
  ExpectEverythingFits();
}

// The backup's notices show over whatever screen is open when a save is refused or a start
// merges.
TEST_P(CaptionWidthTest, EveryBackupNoticeFits) {
  glint::test::MakeReturningDevice(platform_.preferences());
  Boot();
  app_->RunFor(1.0);
  for (const char* textId : {"Backup Refused", "Backup Failed", "Backup Conflict"}) {
    glint::ShowNotice(scene(), textId, glint::kBackupNoticeTemplate);
    app_->RunFrames(2);
    Measure(textId);
  }
  glint::ShowNotice(scene(), "Backup Merged");
  app_->RunFrames(2);
  Measure("Backup Merged");
  ExpectEverythingFits();
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, CaptionWidthTest,
                         ::testing::ValuesIn(ShippedLanguages()),
                         [](const auto& info) { return info.param; });

}  // namespace
