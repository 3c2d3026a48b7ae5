#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "App.h"
#include "ConsentedDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "headless/HeadlessPlatform.h"
#include "hunt/ShinyManager.h"
#include "hunt/TutorialUI.h"

// The app on the headless platform with the shipped content, booted until the hunt screen
// shows, with helpers that read and touch the screen as a user would.
class ScreenApp : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  void Start(const std::string& language = "English") {
    // A device past its first start, so boot runs through to the hunt screen.
    glint::test::MakeReturningDevice(platform_.preferences());
    platform_.deviceFacts().culture = engine::Culture::ForLanguage(language);
    app_ = std::make_unique<glint::App>(platform_);
    app_->RunFor(1.0);
    // The first-run tutorial shows over the hunt screen; these tests are about the screen itself.
    if (auto* header = scene().Find("Menus/MainMenu/GameModeUI"))
      if (auto* tutorial = header->GetComponent<glint::TutorialUI>()) tutorial->EndTutorial();
  }

  glint::ShinyManager& hunt() { return *glint::ShinyManager::Instance(); }
  engine::Scene& scene() { return app_->engine().scene(); }

  // The object at the end of this path under the main menu, such as "GameUI/cgView1/chain1".
  engine::GameObject& Object(std::string_view path) {
    engine::GameObject* menu = scene().Find("Menus/MainMenu");
    EXPECT_NE(menu, nullptr) << "the hunt screen is not open";
    engine::GameObject* object = menu != nullptr ? menu->FindChild(path) : nullptr;
    EXPECT_NE(object, nullptr) << path;
    return object != nullptr ? *object : scene().root();
  }

  std::string TextOf(std::string_view path) {
    const auto* text = Object(path).GetComponent<engine::ui::Text>();
    return text != nullptr ? text->shownText() : "<no label>";
  }

  bool IsActive(std::string_view path) { return Object(path).ActiveInHierarchy(); }

  // Selects the game and its method by their names in the shipped games file.
  void Select(int gameID, std::string_view method) {
    hunt().ChangeGame(gameID);
    hunt().ChangeMode(hunt().GetModePos(gameID, method));
    ASSERT_EQ(hunt().mode()->name(), method);
  }

  void Tap(std::string_view path) {
    const engine::ui::Vec2 centre = engine::ui::RectTransform::RectOf(Object(path)).center();
    platform_.QueuePointer(engine::PointerEvent::Kind::Down, centre);
    platform_.QueuePointer(engine::PointerEvent::Kind::Up, centre);
    app_->RunFrames(1);
  }

  void TypeInto(std::string_view path, const std::string& text) {
    Object(path).GetComponent<engine::ui::InputField>()->SubmitText(text);
  }

  headless::HeadlessPlatform platform_;
  std::unique_ptr<glint::App> app_;
};
