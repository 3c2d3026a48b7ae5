/*
 * Checks the order in which the scene calls a component's lifecycle methods, and how objects are
 * found, instantiated, hidden and destroyed. Probes write their calls into one journal, so the
 * order between objects shows as well as the order within one. Awake, OnEnable and OnDisable
 * arrive during the call that causes them, while Start, Update and a requested destruction wait
 * for RunFrame. Several tests therefore clear the journal after a first frame to leave out the
 * start-up calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "headless/HeadlessPlatform.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes each lifecycle call as "name.Call" into a shared journal.
class Probe : public engine::Component {
 public:
  Probe(std::vector<std::string>& journal, std::string name)
      : journal_(journal), name_(std::move(name)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* call) { journal_.push_back(name_ + "." + call); }
  std::vector<std::string>& journal_;
  std::string name_;
};

class SceneLifecycleTest : public ::testing::Test {
 protected:
  engine::Scene& scene() { return engine_.scene(); }
  void Frame() { engine_.RunFrame(); }

  std::vector<std::string> journal_;  // outlives the engine, whose teardown still writes to it
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
};

TEST_F(SceneLifecycleTest, AComponentWakesAndEnablesAtOnceAndStartsBeforeItsFirstUpdate) {
  scene().CreateObject("a").AddComponent<Probe>(journal_, "a");
  EXPECT_THAT(journal_, ElementsAre("a.Awake", "a.OnEnable"));
  Frame();
  Frame();
  EXPECT_THAT(journal_, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"));
}

TEST_F(SceneLifecycleTest, HidingAndShowingCallsDisableAndEnableButStartOnlyOnce) {
  engine::GameObject& object = scene().CreateObject("a");
  object.AddComponent<Probe>(journal_, "a");
  Frame();
  journal_.clear();
  object.SetActive(false);
  Frame();
  object.SetActive(true);
  Frame();
  // No Update comes from the frame spent hidden, and showing the object again does not repeat
  // Start.
  EXPECT_THAT(journal_, ElementsAre("a.OnDisable", "a.OnEnable", "a.Update"));
}

TEST_F(SceneLifecycleTest, AComponentUnderAnInactiveParentWakesButDoesNotEnable) {
  engine::GameObject& parent = scene().CreateObject("parent");
  parent.SetActive(false);
  parent.CreateChild("child").AddComponent<Probe>(journal_, "child");
  Frame();
  // The component itself is not switched off; the inactive parent holds back OnEnable, Start and
  // Update until it is shown.
  EXPECT_THAT(journal_, ElementsAre("child.Awake"));
  parent.SetActive(true);
  Frame();
  EXPECT_THAT(journal_,
              ElementsAre("child.Awake", "child.OnEnable", "child.Start", "child.Update"));
}

TEST_F(SceneLifecycleTest, DestructionWaitsForTheEndOfTheFrame) {
  engine::GameObject& object = scene().CreateObject("a");
  object.CreateChild("b").AddComponent<Probe>(journal_, "b");
  object.AddComponent<Probe>(journal_, "a");
  Frame();
  journal_.clear();
  scene().Destroy(object);
  EXPECT_THAT(journal_, IsEmpty());
  // The object can still be found, and still gets its Update, until the frame that follows has
  // ended.
  EXPECT_NE(scene().Find("a"), nullptr);
  Frame();
  // The parent comes before the child although the child's probe was added first. The whole tree
  // is disabled before any of it is destroyed.
  EXPECT_THAT(journal_, ElementsAre("a.Update", "b.Update", "a.OnDisable", "b.OnDisable",
                                    "a.OnDestroy", "b.OnDestroy"));
  EXPECT_EQ(scene().Find("a"), nullptr);
}

TEST_F(SceneLifecycleTest, AComponentMadeInAnUpdateStartsNextFrameBeforeUpdates) {
  class Spawner : public engine::Component {
   public:
    explicit Spawner(std::vector<std::string>& journal) : journal_(journal) {}
    void Update() override {
      // Adding the probe runs its Awake and OnEnable inside this Update. Its Start and first
      // Update wait for the next frame, even though the current one is still updating.
      if (!spawned_) scene().CreateObject("late").AddComponent<Probe>(journal_, "late");
      spawned_ = true;
    }
    std::vector<std::string>& journal_;
    bool spawned_ = false;
  };
  scene().CreateObject("spawner").AddComponent<Spawner>(journal_);
  Frame();
  EXPECT_THAT(journal_, ElementsAre("late.Awake", "late.OnEnable"));
  Frame();
  EXPECT_THAT(journal_, ElementsAre("late.Awake", "late.OnEnable", "late.Start", "late.Update"));
}

TEST_F(SceneLifecycleTest, AnInstanceWakesOnlyAfterItIsWhollyBuilt) {
  std::vector<std::string> seenAtAwake;
  class Lookup : public engine::Component {
   public:
    explicit Lookup(std::vector<std::string>& seen) : seen_(seen) {}
    void Awake() override {
      // The lookup is added before the label exists, so it finds the label only if Awake is held
      // back until the builder has returned.
      seen_.push_back(gameObject().FindChild("label") != nullptr ? "label found" : "no label");
    }
    std::vector<std::string>& seen_;
  };
  scene().RegisterTemplate("Screen", [&](engine::GameObject& root) {
    root.AddComponent<Lookup>(seenAtAwake);
    root.CreateChild("label");
  });
  engine::GameObject& container = scene().CreateObject("Menus");
  engine::GameObject* instance = scene().Instantiate("Screen", &container);
  ASSERT_NE(instance, nullptr);
  // The instance takes the template's name and hangs under the given container.
  EXPECT_EQ(instance->Path(), "Menus/Screen");
  EXPECT_THAT(seenAtAwake, ElementsAre("label found"));
  EXPECT_EQ(scene().Instantiate("Missing", &container), nullptr);
}

TEST_F(SceneLifecycleTest, RoutinesOfAComponentEndWhenItsObjectIsHidden) {
  class Ticker : public engine::Component {
   public:
    int ticks = 0;
    // Runs as soon as the component is added, so the routine already waits when the first frame
    // begins and ticks once in each of the two visible frames.
    void OnEnable() override { StartRoutine(Run()); }
    engine::Routine Run() {
      // The loop has no end of its own; hiding the object is what removes the routine from the
      // runner.
      for (;;) {
        co_await engine::NextFrame();
        ++ticks;
      }
    }
  };
  engine::GameObject& object = scene().CreateObject("a");
  Ticker& ticker = object.AddComponent<Ticker>();
  Frame();
  Frame();
  object.SetActive(false);
  Frame();
  EXPECT_EQ(ticker.ticks, 2);
  EXPECT_EQ(engine_.routines().RunningCount(), 0u);
}

TEST_F(SceneLifecycleTest, LowerExecutionOrderUpdatesFirst) {
  scene().CreateObject("late").AddComponent<Probe>(journal_, "late");
  // Made second but given the lower order, so it has to move ahead of the object made first.
  scene().CreateObject("early").AddComponent<Probe>(journal_, "early").executionOrder = -5;
  Frame();
  journal_.clear();
  Frame();
  EXPECT_THAT(journal_, ElementsAre("early.Update", "late.Update"));
}

TEST_F(SceneLifecycleTest, UpdatesFollowObjectsShownHiddenAndAddedBetweenFrames) {
  engine::GameObject& a = scene().CreateObject("a");
  a.AddComponent<Probe>(journal_, "a");
  engine::GameObject& b = scene().CreateObject("b");
  b.AddComponent<Probe>(journal_, "b");
  Frame();
  journal_.clear();
  b.SetActive(false);
  // A child would otherwise come after its parent; the order of -1 puts its Start and Update
  // before a.Update.
  scene().CreateObject("c", &a).AddComponent<Probe>(journal_, "c").executionOrder = -1;
  Frame();
  b.SetActive(true);
  a.SetActive(false);
  Frame();
  // The first frame runs c and then a, with b hidden. Hiding a takes its child c along, so the
  // second frame updates only b, which does not start again.
  EXPECT_THAT(journal_,
              ElementsAre("b.OnDisable", "c.Awake", "c.OnEnable", "c.Start", "c.Update", "a.Update",
                          "b.OnEnable", "a.OnDisable", "c.OnDisable", "b.Update"));
}

TEST_F(SceneLifecycleTest, FindsObjectsByPathAndByName) {
  engine::GameObject& a = scene().CreateObject("A");
  engine::GameObject& b = a.CreateChild("B");
  b.CreateChild("C");
  EXPECT_EQ(scene().Find("A/B/C")->Path(), "A/B/C");
  EXPECT_EQ(a.FindDescendant("C")->Path(), "A/B/C");
  // A path must name every level, so skipping B finds nothing, while FindDescendant above searches
  // below the direct children.
  EXPECT_EQ(scene().Find("A/C"), nullptr);
}

TEST_F(SceneLifecycleTest, TearingDownTheEngineDestroysEverythingWithItsLifecycle) {
  {
    headless::HeadlessPlatform platform;
    engine::Engine engine(platform);
    engine.scene().CreateObject("a").AddComponent<Probe>(journal_, "a");
  }
  // No frame ran, so there is no Start, yet teardown still gives OnDisable and OnDestroy.
  EXPECT_THAT(journal_, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"));
}

}  // namespace
