/*
 * Puts localising components on text labels in a live scene and checks what the labels show after
 * starting, after a change of language and after being destroyed. The fixture creates the manager
 * over two tables; Label builds an object with a Text and a component, and RunFrame starts it.
 * From then on the label follows onLanguageChanged, so several tests also check whether that event
 * has subscribers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "LocalisationFixture.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageManager.h"
#include "localisation/UpdateTextAlwaysLanguage.h"
#include "localisation/UpdateTextLanguage.h"

namespace {

using glint::DeviceLanguage;
using glint::LanguageManager;
using glint::UpdateTextAlwaysLanguage;
using glint::UpdateTextLanguage;
using glint::test::TableXml;
using LanguageType = glint::Language::LanguageType;

class LocalisedTextTest : public glint::test::LocalisationFixture {
 protected:
  LocalisedTextTest() {
    WriteTable("English.xml", TableXml({{"Save", "Save"}, {"Odds", "Odds"}}));
    WriteTable("Spanish.xml", TableXml({{"Save", "Guardar"}, {"Odds", "Probabilidad"}}));
    // The tables must be written by now, because the folder is listed here and OnCreate then
    // selects one of them.
    manager_ = std::make_unique<LanguageManager>(glint::LanguageFiles::FromFolder(folder_.path()));
    engine_.assets().Add(*manager_);
    manager_->OnCreate();
  }

  // A rich-text label under `parent` (the root when null) with a localising component made
  // from `settings`.
  template <typename Component, typename... Settings>
  engine::ui::Text& Label(engine::GameObject* parent, std::string name, Settings&&... settings) {
    engine::GameObject& object = engine_.scene().CreateObject(std::move(name), parent);
    auto& text = object.AddComponent<engine::ui::Text>(
        "layout text", engine::ui::TextStyle{.markup = engine::ui::TextMarkup::Rich});
    // Added after the Text, so the label is already on the object whenever the component looks for
    // it.
    object.AddComponent<Component>(std::forward<Settings>(settings)...);
    return text;
  }

  std::unique_ptr<LanguageManager> manager_;
};

TEST_F(LocalisedTextTest, PreAndPostTextsSurroundTheLookedUpText) {
  // The text after comes before the text in front in the arguments: ")" and then "(" give
  // "(Save)".
  auto& wrapped = Label<UpdateTextLanguage>(nullptr, "Wrapped", "Save", LanguageType::UI, ")", "(");
  auto& plain = Label<UpdateTextAlwaysLanguage>(nullptr, "Plain", "Save");
  auto& missing = Label<UpdateTextLanguage>(nullptr, "Missing", "Gone", LanguageType::UI, ")", "(");
  // The components fill their labels when they start, which takes a frame; before it the labels
  // still hold the layout text.
  engine_.RunFrame();
  EXPECT_EQ(wrapped.text(), "(Save)");
  EXPECT_EQ(plain.text(), "Save");
  EXPECT_EQ(missing.text(), "(Null)");
  EXPECT_TRUE(Logged("error", "No se ha encontrado la palabra con ID: Gone"));
}

TEST_F(LocalisedTextTest, AChangeOfLanguageRedrawsEveryStartedLabelShownOrNot) {
  engine::GameObject& screen = engine_.scene().CreateObject("Screen");
  auto& shown = Label<UpdateTextLanguage>(&screen, "Shown", "Save");
  auto& hidden =
      Label<UpdateTextAlwaysLanguage>(&screen, "Hidden", "Odds", LanguageType::Description);
  engine_.RunFrame();
  // Hidden only after it has started. Deactivating does not end its subscription, so the change
  // below reaches it too.
  hidden.gameObject().SetActive(false);

  manager_->ChangeLanguage(DeviceLanguage::Spanish);
  EXPECT_EQ(shown.text(), "Guardar");
  EXPECT_EQ(hidden.text(), "Probabilidad");
}

// The kind of text is passed along but does not select another text: Answer and UI both read
// "Odds" from the same entry.
TEST_F(LocalisedTextTest, TheTypeOfTextGivesTheSameTextToBothClasses) {
  auto& answer = Label<UpdateTextLanguage>(nullptr, "Answer", "Odds", LanguageType::Answer);
  auto& ui = Label<UpdateTextAlwaysLanguage>(nullptr, "Ui", "Odds", LanguageType::UI);
  engine_.RunFrame();
  EXPECT_EQ(answer.text(), "Odds");
  EXPECT_EQ(ui.text(), answer.text());
}

TEST_F(LocalisedTextTest, ADestroyedLabelIsNoLongerCalled) {
  auto& label = Label<UpdateTextLanguage>(nullptr, "Label", "Save");
  engine_.RunFrame();
  EXPECT_TRUE(manager_->onLanguageChanged.HasSubscribers());
  engine_.scene().Destroy(label.gameObject());
  // The subscription is checked one frame after Destroy, once the scene has had the chance to
  // remove the object.
  engine_.RunFrame();
  EXPECT_FALSE(manager_->onLanguageChanged.HasSubscribers());
  // With a subscription left behind, this call would reach into the destroyed label.
  manager_->ChangeLanguage(DeviceLanguage::Spanish);
}

TEST_F(LocalisedTextTest, ALabelThatNeverStartsKeepsItsLayoutText) {
  engine::GameObject& closed = engine_.scene().CreateObject("Closed");
  // The label itself stays active, but its inactive parent keeps it from starting. It therefore
  // never subscribes, and a change of language passes it by.
  closed.SetActive(false);
  auto& label = Label<UpdateTextLanguage>(&closed, "Label", "Save");
  engine_.RunFrame();
  manager_->ChangeLanguage(DeviceLanguage::Spanish);
  EXPECT_EQ(label.text(), "layout text");
  EXPECT_FALSE(manager_->onLanguageChanged.HasSubscribers());
}

TEST_F(LocalisedTextTest, AnObjectWithoutALabelIsLoggedAndLeftAlone) {
  // No Text is added. The component logs the object's name and the identifier, then stays
  // unsubscribed, since it has nothing to redraw.
  engine_.scene().CreateObject("Bare").AddComponent<UpdateTextLanguage>("Save");
  engine_.RunFrame();
  EXPECT_TRUE(Logged("error", "Error: El objeto Bare no tiene texto para Save"));
  EXPECT_FALSE(manager_->onLanguageChanged.HasSubscribers());
}

}  // namespace
