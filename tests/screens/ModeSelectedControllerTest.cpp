/*
 * Checks that a badge controller shows the image of the named game, writes the mode name into a
 * text and switches a charm object on and off. The fixture builds the object tree by hand and
 * passes the pointers in through a Fields struct, which it keeps so that tests can read the same
 * objects back. No frame is run, so each call must take effect at once.
 */
#include "hunt/ModeSelectedController.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "headless/HeadlessPlatform.h"

namespace {

class ModeSelectedControllerTest : public ::testing::Test {
 protected:
  ModeSelectedControllerTest() {
    engine::GameObject& root = engine_.scene().CreateObject("badge");
    fields_.xy_image = &root.CreateChild("xy_image");
    fields_.ao_image = &root.CreateChild("ao_image");
    fields_.sl_image = &root.CreateChild("sl_image");
    fields_.mode_text = &root.CreateChild("mode_text").AddComponent<engine::ui::Text>();
    fields_.charm = &root.CreateChild("charm");
    controller_ = &root.AddComponent<glint::ModeSelectedController>(fields_);
  }

  // Declared before the engine because members are built in this order and the engine's
  // initializer uses the platform.
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
  glint::ModeSelectedController::Fields fields_;
  glint::ModeSelectedController* controller_ = nullptr;
};

TEST_F(ModeSelectedControllerTest, ShowsTheBadgeOfTheNamedGameOnly) {
  // One controller goes through the rows in order, so a row also proves that the previous image is
  // hidden again. After "SolLuna", the lower-case "xy" must leave all three off.
  const struct {
    const char* game;
    bool xy;
    bool ao;
    bool sl;
  } cases[] = {{"XY", true, false, false},
               {"OmegaAlpha", false, true, false},
               {"SolLuna", false, false, true},
               {"xy", false, false, false},
               {"", false, false, false}};
  for (const auto& testCase : cases) {
    controller_->SetGameAndMode(testCase.game, "Radar");
    EXPECT_EQ(fields_.xy_image->activeSelf(), testCase.xy) << testCase.game;
    EXPECT_EQ(fields_.ao_image->activeSelf(), testCase.ao) << testCase.game;
    EXPECT_EQ(fields_.sl_image->activeSelf(), testCase.sl) << testCase.game;
  }
  EXPECT_EQ(fields_.mode_text->text(), "Radar");
}

TEST_F(ModeSelectedControllerTest, TheCharmBadgeFollowsTheCharm) {
  controller_->SetCharm(false);
  EXPECT_FALSE(fields_.charm->activeSelf());
  controller_->SetCharm(true);
  EXPECT_TRUE(fields_.charm->activeSelf());
}

}  // namespace
