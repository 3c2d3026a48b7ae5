/*
 * Works the save panel as a user would: a hunt is ended, a name is typed through the platform's
 * input queue and buttons are tapped. Input takes effect when frames run, so the helpers and tests
 * run some before looking at the result. What the panel shows is read from its controls, and what
 * was saved is read from the chain manager. Each test calls Start and then EndHunt before it uses
 * a control.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ChainListApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/ResourceManager.h"
#include "hunt/ShinyManager.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The save panel, opened by ending a hunt at 1234 encounters.
class SaveUITest : public glint::test::ChainListApp {
 protected:
  // The count is set first because EndChain opens no panel for an empty hunt. The frames give the
  // panel time to appear before its controls are looked up.
  void EndHunt() {
    glint::ShinyManager::Instance()->ChangeChainValue("1234");
    chains().EndChain();
    RunFrames(2);
  }
  // A missing control is reported as a failure with its path, and the scene root is returned
  // because a reference must refer to something.
  engine::GameObject& Control(std::string_view path) {
    engine::GameObject* panel = app().engine().scene().Find("Panels/SavePanel/SaveUI");
    engine::GameObject* control = panel != nullptr ? panel->FindChild(path) : nullptr;
    EXPECT_NE(control, nullptr) << path;
    return control != nullptr ? *control : app().engine().scene().root();
  }
  // Looked up on each call, so a test that closes and reopens the panel gets the field that is
  // there now.
  engine::ui::InputField& Field() {
    return *Control("NameBox/inputField").GetComponent<engine::ui::InputField>();
  }
  bool SaveUsable() {
    return Control("SaveChain").GetComponent<engine::ui::Button>()->IsInteractable();
  }
  // Typing goes to whatever has the focus, so the name field must be focused first.
  void Type(const std::string& text) {
    platform().QueueTyping(text);
    RunFrames(1);
  }
  std::vector<std::string> SavedNames() {
    std::vector<std::string> names;
    for (const auto& chain : chains().GetChains()) names.push_back(chain->name());
    return names;
  }
};

// The app is started again for each locale, so the word comes from the language chosen at start.
TEST_F(SaveUITest, ThePanelShowsTheCountAfterTheLanguagesOwnWord) {
  struct Case {
    const char* locale;
    const char* shown;
  };
  for (const Case& c : {Case{"es_ES", "Cadena: 1234"}, Case{"en_US", "Encounters: 1234"},
                        Case{"de_DE", "Begegnungen: 1234"}}) {
    Start({}, c.locale);
    EndHunt();
    EXPECT_EQ(Control("chain").GetComponent<engine::ui::Text>()->text(), c.shown) << c.locale;
  }
}

TEST_F(SaveUITest, TheNameFieldTakesTheFocusAndSavingWaitsForANameThatIsKept) {
  Start();
  EndHunt();
  EXPECT_TRUE(Field().isFocused());
  EXPECT_TRUE(platform().textInputActive()) << "the keyboard comes up";
  EXPECT_FALSE(SaveUsable());
  EXPECT_TRUE(Control("NameBox/placeholder").activeSelf());
  // The field is not empty, so the placeholder goes, but the filter would drop all four characters
  // and the button stays locked.
  Type("._'\"");
  EXPECT_FALSE(SaveUsable()) << "nothing of that name is kept";
  EXPECT_FALSE(Control("NameBox/placeholder").activeSelf());
  // One backspace for each of the four characters, so the next name starts from an empty field.
  for (int i = 0; i < 4; ++i) platform().QueueEditKey(engine::EditKey::Backspace);
  RunFrames(1);
  Type("Night run_2.");
  EXPECT_TRUE(SaveUsable());
  Tap(Control("SaveChain"));
  RunFrames(2);
  EXPECT_THAT(SavedNames(), ElementsAre("Night run2"));
  EXPECT_EQ(glint::ResourceManager::Instance()->GetCurrentMenu(), "ChainMenu");
  EXPECT_EQ(glint::ResourceManager::Instance()->GetCurrentPanel(), "");
}

TEST_F(SaveUITest, ANameTypedInAPanelClosedWithoutSavingIsNotSavedLater) {
  Start();
  EndHunt();
  Type("Forgotten");
  Tap(Control("CloseCurrentPanel"));
  RunFrames(2);
  EndHunt();
  EXPECT_EQ(Field().text(), "");
  EXPECT_FALSE(SaveUsable());
  // Called directly, past the locked button, to show that the manager itself has forgotten the
  // name as well. The panel stays open because nothing was saved.
  chains().SaveChain();
  RunFrames(2);
  EXPECT_THAT(SavedNames(), IsEmpty());
  EXPECT_EQ(glint::ResourceManager::Instance()->GetCurrentPanel(), "SavePanel");
}

TEST_F(SaveUITest, FocusingTheNameAgainSelectsItSoTypingReplacesIt) {
  Start();
  EndHunt();
  Type("Night");
  // Tapping the title takes the focus from the field, so the next tap is a new focusing. Without
  // the selection, typing would add to "Night" instead of replacing it.
  Tap(Control("Title"));
  EXPECT_FALSE(Field().isFocused());
  Tap(Field().gameObject());
  EXPECT_TRUE(Field().isAllSelected());
  Type("Day");
  EXPECT_EQ(Field().text(), "Day");
  EXPECT_EQ(chains().chainName(), "Day");
}

TEST_F(SaveUITest, ANameWithBytesThatAreNotUtf8IsKeptAsTheStoreWillReadItBack) {
  // ED A0 80 would encode a surrogate, which UTF-8 forbids, and FF occurs in no UTF-8 text. Each
  // bad byte becomes its own U+FFFD, three and then one, with the spaces kept.
  const std::string raw = "Bad \xED\xA0\x80 \xFF";
  struct Case {
    const char* what;
    std::function<void()> enter;
  };
  // The name can arrive by typing or as one submitted text, and both ways must repair it alike.
  for (const Case& c :
       {Case{"typed", [&] { Type(raw); }}, Case{"submitted", [&] { Field().SubmitText(raw); }}}) {
    Start();
    EndHunt();
    c.enter();
    Tap(Control("SaveChain"));
    RunFrames(2);
    EXPECT_THAT(SavedNames(), ElementsAre("Bad \uFFFD\uFFFD\uFFFD \uFFFD")) << c.what;
  }
}

}  // namespace
