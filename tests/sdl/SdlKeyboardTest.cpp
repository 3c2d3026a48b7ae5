/*
 * Drives the text entry box through a whole engine on a headless platform, so typing and taps take
 * the same path as a player's. The fixture attaches the keyboard to the engine's scene and event
 * system; tests open it, queue input, step frames, then read the answer from the keyboard and look
 * for the box in the scene. Opening and answering both take effect across frames, so the number of
 * Frame calls between steps is part of what is tested.
 */
#include "sdl/SdlKeyboard.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "headless/HeadlessPlatform.h"

namespace {

using engine::KeyboardStatus;

class SdlKeyboardTest : public ::testing::Test {
 protected:
  // As the window platform does when the engine starts on it.
  SdlKeyboardTest() { keyboard_.Attach(&engine_.scene(), &engine_.ui().events()); }

  // One frame as the window runs it: the keyboard's answer lands first.
  void Frame() {
    // Running this after the engine would let a tap be answered in the frame that handles it, and
    // the one-frame delay the tests expect would be gone.
    keyboard_.BeginFrame();
    engine_.RunFrame();
  }

  void Tap(const char* path) {
    engine::GameObject* control = engine_.scene().Find(path);
    // A failed ASSERT returns from Tap alone; the calling test carries on.
    ASSERT_NE(control, nullptr) << path;
    const auto centre = engine::ui::RectTransform::RectOf(*control).center();
    // Press and release are queued at one point before a single frame, which therefore sees a
    // complete click.
    platform_.QueuePointer(engine::PointerEvent::Kind::Down, centre);
    platform_.QueuePointer(engine::PointerEvent::Kind::Up, centre);
    Frame();
  }

  // Looked up afresh on each call, because the box leaves the scene once an entry ends; null then.
  engine::ui::InputField* Field() {
    engine::GameObject* field = engine_.scene().Find("Keyboard/Panel/Field");
    return field != nullptr ? field->GetComponent<engine::ui::InputField>() : nullptr;
  }

  // The order matters: the engine is built on the platform, and the keyboard, which was handed the
  // engine's scene, is destroyed first.
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
  sdl::SdlKeyboard keyboard_;
};

TEST_F(SdlKeyboardTest, TheBoxShowsTheTitleAndCaptionsTheAppGaveInItsColours) {
  keyboard_.SetCaptions({"Jagd umbenennen", "Fertig", "Abbrechen"});
  engine::KeyboardLook look;
  look.confirm = engine::ui::Color::Hex(0xFFC247);
  look.onConfirm = engine::ui::Color::Hex(0x1A1405);
  keyboard_.SetLook(look);
  keyboard_.Open("Hunt");
  Frame();
  for (const auto& [path, caption] : {std::pair{"Keyboard/Panel/Title", "Jagd umbenennen"},
                                      std::pair{"Keyboard/Panel/Done/Text", "Fertig"},
                                      std::pair{"Keyboard/Panel/Cancel/Text", "Abbrechen"}}) {
    engine::GameObject* label = engine_.scene().Find(path);
    ASSERT_NE(label, nullptr) << path;
    EXPECT_EQ(label->GetComponent<engine::ui::Text>()->text(), caption);
  }
  EXPECT_EQ(engine_.scene().Find("Keyboard/Panel/Done")->GetComponent<engine::ui::Image>()->color(),
            look.confirm);
  EXPECT_EQ(engine_.scene()
                .Find("Keyboard/Panel/Done/Text")
                ->GetComponent<engine::ui::Text>()
                ->style()
                .color,
            look.onConfirm);
  // The title sits above the field.
  const engine::ui::Rect title =
      engine::ui::RectTransform::RectOf(*engine_.scene().Find("Keyboard/Panel/Title"));
  const engine::ui::Rect field =
      engine::ui::RectTransform::RectOf(*engine_.scene().Find("Keyboard/Panel/Field"));
  // The y axis grows downwards, so a title above the field has the smaller values.
  EXPECT_LE(title.bottom(), field.y);
}

TEST_F(SdlKeyboardTest, DoneConfirmsTheTypedTextInTheNextFrame) {
  keyboard_.Open("Hunt");
  Frame();
  ASSERT_NE(Field(), nullptr);
  EXPECT_EQ(Field()->text(), "Hunt");
  EXPECT_TRUE(Field()->isFocused());
  EXPECT_TRUE(platform_.textInputActive());
  platform_.QueueTyping(" 2");
  Frame();
  Tap("Keyboard/Panel/Done");
  EXPECT_EQ(keyboard_.status(), KeyboardStatus::Visible) << "the answer lands a frame later";
  Frame();
  EXPECT_EQ(keyboard_.status(), KeyboardStatus::Done);
  EXPECT_EQ(keyboard_.text(), "Hunt 2");
  EXPECT_TRUE(keyboard_.isActive()) << "finished keyboards stay active for one frame";
  EXPECT_EQ(engine_.scene().Find("Keyboard"), nullptr);
  Frame();
  EXPECT_FALSE(keyboard_.isActive());
}

TEST_F(SdlKeyboardTest, CancelKeepsTheTextItOpenedWith) {
  keyboard_.Open("Hunt");
  Frame();
  // The field now holds "Hunting", which cancelling has to drop.
  platform_.QueueTyping("ing");
  Frame();
  Tap("Keyboard/Panel/Cancel");
  Frame();
  EXPECT_EQ(keyboard_.status(), KeyboardStatus::Canceled);
  EXPECT_EQ(keyboard_.text(), "Hunt");
}

TEST_F(SdlKeyboardTest, AnswersOnlyWhileOpenForTyping) {
  EXPECT_FALSE(keyboard_.Confirm("x"));
  keyboard_.Open("");
  // Losing focus uses up the opening's single answer, so the Cancel that follows is refused and
  // cannot replace the status.
  keyboard_.LoseFocus();
  EXPECT_FALSE(keyboard_.Cancel()) << "one answer per opening";
  Frame();
  EXPECT_EQ(keyboard_.status(), KeyboardStatus::LostFocus);
}

TEST_F(SdlKeyboardTest, AnEntryWithNoScreenToTypeOnIsCancelled) {
  // Replaces the attachment made by the fixture's constructor, leaving no scene to build the box
  // in.
  keyboard_.Attach(nullptr, nullptr);
  keyboard_.Open("Hunt");
  Frame();
  EXPECT_EQ(keyboard_.status(), KeyboardStatus::Canceled);
  EXPECT_EQ(engine_.scene().Find("Keyboard"), nullptr);
}

}  // namespace
