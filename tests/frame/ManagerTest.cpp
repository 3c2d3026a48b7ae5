/*
 * Runs glint::Manager in a headless engine and checks how it passes lifecycle calls on, publishes
 * its load and login values and works through the boot steps. Two journal managers write into one
 * shared list, so the order between them can be compared as well as the calls themselves. Adding
 * the Manager component already sends the create calls; the rest follows as frames are run and
 * notices are queued on the platform. The last test covers RoutinesSingleton, the host that the
 * other tests put into the scene before the Manager.
 */
#include "frame/Manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/ServerManager.h"
#include "engine/Engine.h"
#include "frame/FrameState.h"
#include "frame/ResourceManager.h"
#include "frame/RoutinesSingleton.h"
#include "frame/SingletonAsset.h"
#include "headless/HeadlessPlatform.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// A manager that writes every lifecycle call it receives into a shared journal.
class JournalManager : public glint::SingletonAsset<JournalManager> {
 public:
  // Keeps a reference to the journal, which must therefore outlive the manager. The name tells the
  // entries of two managers apart, as in a.OnCreate and b.OnCreate.
  JournalManager(std::vector<std::string>& journal, std::string name)
      : journal_(journal), name_(std::move(name)) {}
  void OnBegin() override { Note("OnBegin"); }
  void OnCreate() override { Note("OnCreate"); }
  void OnFrame() override { Note("OnFrame"); }
  void OnPause(bool paused) override { Note(paused ? "OnPause(true)" : "OnPause(false)"); }
  void OnFocus(bool focused) override { Note(focused ? "OnFocus(true)" : "OnFocus(false)"); }
  void OnDeactivate() override { Note("OnDeactivate"); }
  void OnQuit() override { Note("OnQuit"); }

 private:
  void Note(const char* call) { journal_.push_back(name_ + "." + call); }
  std::vector<std::string>& journal_;
  std::string name_;
};

// Never added to the engine's assets, so that looking it up has to come back empty.
class OtherManager : public glint::SingletonAsset<OtherManager> {};

// A boot component over two journal managers, with the frame state the app would own.
class ManagerTest : public ::testing::Test {
 protected:
  // Being among the assets lets a manager be found through Instance(); it hears lifecycle calls
  // only if it is also in the list given to Boot.
  ManagerTest() {
    engine_.assets().Add(frameState_);
    engine_.assets().Add(first_);
    engine_.assets().Add(second_);
  }
  // The host for routines goes into the scene before the Manager. By the time this returns, the
  // listed managers have had their OnCreate, though no frame has run.
  glint::Manager& Boot(std::vector<glint::HalvethSingleton*> list) {
    engine_.scene().CreateObject("RoutinesSingleton").AddComponent<glint::RoutinesSingleton>();
    return engine_.scene().CreateObject("Manager").AddComponent<glint::Manager>(
        "MainMenu", std::move(list), std::vector<std::string>{}, nullptr);
  }

  // The order of these members matters. The journal comes before the managers that refer to it,
  // and the platform before the engine built on it. The engine is last, so it is destroyed first,
  // while the assets it was given still exist.
  std::vector<std::string> journal_;
  glint::FrameState frameState_;
  JournalManager first_{journal_, "a"};
  JournalManager second_{journal_, "b"};
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
};

TEST_F(ManagerTest, EveryCreateRunsBeforeAnyBeginAndEachNoticeGoesInListOrder) {
  Boot({&first_, &second_});
  // No frame has run yet. Since every OnCreate is over before the first OnBegin, a manager's
  // OnBegin can count on the other listed ones having been created.
  EXPECT_THAT(journal_, ElementsAre("a.OnCreate", "b.OnCreate"));
  engine_.RunFrame();
  EXPECT_THAT(journal_, ElementsAre("a.OnCreate", "b.OnCreate", "a.OnBegin", "b.OnBegin",
                                    "a.OnFrame", "b.OnFrame"));
}

TEST_F(ManagerTest, QuitGoesToEveryManagerAndDeactivateToNone) {
  Boot({&first_, &second_});
  engine_.RunFrame();
  platform_.QueueNotice(engine::AppNotice::Pause);
  engine_.RunFrame();
  platform_.QueueNotice(engine::AppNotice::Resume);
  platform_.QueueNotice(engine::AppNotice::FocusLost);
  engine_.RunFrame();
  platform_.RequestQuit();
  engine_.RunFrame();
  EXPECT_THAT(journal_, Not(Contains(HasSubstr("OnDeactivate"))));
  // Guards the step back of two entries from the end, which would be undefined on a shorter
  // journal.
  ASSERT_GE(journal_.size(), 2u);
  EXPECT_THAT(std::vector<std::string>(journal_.end() - 2, journal_.end()),
              ElementsAre("a.OnQuit", "b.OnQuit"));
}

TEST_F(ManagerTest, PauseAndResumeReachEveryManagerInOrder) {
  Boot({&first_, &second_});
  engine_.RunFrame();
  journal_.clear();
  platform_.QueueNotice(engine::AppNotice::Pause);
  engine_.RunFrame();
  platform_.QueueNotice(engine::AppNotice::Resume);
  platform_.QueueNotice(engine::AppNotice::FocusGained);
  engine_.RunFrame();
  // The paused frame adds no OnFrame; the only pair comes after the resume. Notices queued
  // together are passed on in their order, each to both managers before the next, and all ahead of
  // that frame's OnFrame.
  EXPECT_THAT(journal_, ElementsAre("a.OnPause(true)", "b.OnPause(true)", "a.OnPause(false)",
                                    "b.OnPause(false)", "a.OnFocus(true)", "b.OnFocus(true)",
                                    "a.OnFrame", "b.OnFrame"));
}

TEST_F(ManagerTest, AManagerOutsideTheListHearsNothingButIsStillFound) {
  Boot({&first_});
  engine_.RunFrame();
  EXPECT_THAT(journal_, ElementsAre("a.OnCreate", "a.OnBegin", "a.OnFrame"));
  // Two journal managers are among the assets, and Instance() gives the one added first.
  EXPECT_EQ(JournalManager::Instance(), &first_);
  EXPECT_EQ(OtherManager::Instance(), nullptr);
}

TEST_F(ManagerTest, FirstFrameKeepsTheScreenAwakeAtThirtyFramesASecond) {
  Boot({});
  // Booting alone doesn't touch the platform; both settings arrive with the first frame.
  EXPECT_FALSE(platform_.keepAwake());
  engine_.RunFrame();
  EXPECT_TRUE(platform_.keepAwake());
  EXPECT_EQ(platform_.targetFrameRate(), 30);
}

TEST_F(ManagerTest, EveryAssignmentOfLoadValueFires) {
  Boot({});
  std::vector<float> seen;
  auto token = glint::Manager::onLoadValueChanged().Subscribe([&](float v) { seen.push_back(v); });
  glint::Manager::SetLoadValue(0.4f);
  // Assigning the same value again must still notify, so the setter can't skip equal values.
  glint::Manager::SetLoadValue(0.4f);
  EXPECT_THAT(seen, ElementsAre(0.4f, 0.4f));
  EXPECT_EQ(glint::Manager::loadValue(), 0.4f);
}

TEST_F(ManagerTest, LoginErrorFiresReconnectWhenAnErrorStood) {
  Boot({});
  std::vector<std::string> fired;
  auto error = glint::Manager::onLoginError().Subscribe(
      [&](bool v) { fired.push_back(v ? "error(true)" : "error(false)"); });
  auto reconnect = glint::Manager::onLoginErrorReconnect().Subscribe(
      [&](bool v) { fired.push_back(v ? "reconnect(true)" : "reconnect(false)"); });
  struct Step {
    bool value;
    const char* expected;
  };
  // The event depends on the value that stood before the assignment. Where it was false, error
  // fires with the new value; where it was true, reconnect fires with true, even when the new
  // value is false. The steps build on one another: the fourth clears the error set by the second,
  // so the fifth is back to error(false).
  for (const Step& step :
       {Step{false, "error(false)"}, Step{true, "error(true)"}, Step{true, "reconnect(true)"},
        Step{false, "reconnect(true)"}, Step{false, "error(false)"}}) {
    fired.clear();
    glint::Manager::SetLoginError(step.value);
    EXPECT_THAT(fired, ElementsAre(step.expected)) << "assigning " << step.value;
    EXPECT_EQ(glint::Manager::loginError(), step.value);
  }
}

TEST_F(ManagerTest, BootEndsWithTheMenuStepAfterTheLastProgressAndAPause) {
  // An empty template is enough, as only the name of the opened menu is checked.
  engine_.scene().RegisterTemplate("MainMenu", [](engine::GameObject&) {});
  glint::ResourceManager screens(glint::ScreenCatalog{.menuTemplates = {{true, "MainMenu"}}});
  engine_.assets().Add(screens);
  // A device that accepted the privacy terms before, so boot does not wait for consent.
  glint::ServerManager server{glint::ServerSettings{}};
  engine_.assets().Add(server);
  server.AcceptPrivacyPolicy();
  Boot({});
  std::vector<std::string> log;
  // Subscribed before the first frame, so whatever the boot logs while frames run is caught.
  auto token = engine_.log().onMessage.Subscribe(
      [&](engine::LogLevel, const std::string& text) { log.push_back(text); });
  std::vector<float> progress;
  auto progressToken =
      glint::Manager::onLoadValueChanged().Subscribe([&](float v) { progress.push_back(v); });
  engine_.RunFrame();
  // Full progress is reached within the first frame, well before the menu opens, so a load value
  // of 1 doesn't mean that boot is over.
  EXPECT_EQ(glint::Manager::loadValue(), 1.0f);
  // Runs frames 2 to 18, in which nothing may be logged or opened. Frame 19 then brings both the
  // message and the menu, so a change to the pause or to the frame length moves this count.
  for (int frame = 2; frame < 19; ++frame) engine_.RunFrame();
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(screens.GetCurrentMenu(), "");
  engine_.RunFrame();
  EXPECT_THAT(log, ElementsAre("Terminamos carga"));
  EXPECT_EQ(screens.GetCurrentMenu(), "MainMenu");
}

TEST_F(ManagerTest, BootRunsEachStepBetweenItsProgressValuesAndWaitsForTheRoutines) {
  std::vector<std::string> steps;
  // Subscribed before the Manager exists, so the opening 0.0 is not missed. Three characters of
  // the printed value are kept: 0.2 prints as 0.200000 and is noted as 0.2.
  auto progressToken = glint::Manager::onLoadValueChanged().Subscribe(
      [&](float v) { steps.push_back(std::to_string(v).substr(0, 3)); });
  // Each waiting step takes one frame more, so a step that is not awaited shows out of order.
  auto waitingStep = [&steps](std::string name) {
    // The routine reads its captures through this lambda object even after the wait, so whoever
    // holds the boot steps must keep them alive until the routine has finished.
    return [&steps, name]() -> engine::Routine {
      co_await engine::NextFrame();
      steps.push_back(name);
    };
  };
  glint::BootSteps bootSteps{.waitForConsent = waitingStep("consent"),
                             .logIn = waitingStep("logIn"),
                             .loadLegacySave = [&] { steps.push_back("legacy"); },
                             .loadTitleData = waitingStep("titleData"),
                             .loadUserData = waitingStep("userData"),
                             .allowSaving = [&] { steps.push_back("allowSaving"); }};
  engine_.scene().CreateObject("RoutinesSingleton").AddComponent<glint::RoutinesSingleton>();
  engine_.scene().CreateObject("Manager").AddComponent<glint::Manager>(
      "MainMenu", std::vector<glint::HalvethSingleton*>{}, std::vector<std::string>{}, nullptr,
      std::move(bootSteps));
  // Four of the steps wait a frame each, so eight frames leave room for all of them to finish.
  for (int frame = 0; frame < 8; ++frame) engine_.RunFrame();
  // The legacy save and the title data share the stretch between 0.4 and 0.6, in that order.
  // Saving is allowed only after 1.0, when the user data has been loaded.
  EXPECT_THAT(steps, ElementsAre("0.0", "consent", "0.2", "logIn", "0.4", "legacy", "titleData",
                                 "0.6", "userData", "0.8", "1.0", "allowSaving"));
}

TEST(RoutinesSingletonTest, ASecondHostRemovesItselfAndRoutinesRunOnTheFirst) {
  glint::FrameState frameState;
  headless::HeadlessPlatform platform;
  engine::Engine engine(platform);
  engine.assets().Add(frameState);
  auto& first = engine.scene().CreateObject("first").AddComponent<glint::RoutinesSingleton>();
  engine.scene().CreateObject("second").AddComponent<glint::RoutinesSingleton>();
  // The first host is already the one in use before any frame has run; the second object is looked
  // for only after a frame, when it must be gone.
  EXPECT_EQ(glint::RoutinesSingleton::Instance(), &first);
  engine.RunFrame();
  EXPECT_EQ(engine.scene().Find("second"), nullptr);
  EXPECT_NE(engine.scene().Find("first"), nullptr);

  std::vector<int> calls;
  // The delay of 0.1 seconds has not run out after two frames but has by the fourth, and the
  // single entry shows that the call is made once.
  glint::RoutinesSingleton::Instance()->InvokeMethod([&] { calls.push_back(1); }, 0.1f);
  for (int i = 0; i < 2; ++i) engine.RunFrame();
  EXPECT_THAT(calls, IsEmpty());
  for (int i = 0; i < 2; ++i) engine.RunFrame();
  EXPECT_THAT(calls, ElementsAre(1));
}

}  // namespace
