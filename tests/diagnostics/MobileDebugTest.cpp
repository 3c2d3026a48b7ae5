/*
 * Exercises the on-screen debug console inside a headless engine. The static logging calls reach
 * whichever console is current through a shared state asset, and each accepted message becomes a
 * line object, made from a scene template, under the console's content object. The fixture builds
 * such a console by hand and reads its lines back as strings; the overlay tests use the ready-made
 * one and check its layout. Destroyed objects leave the scene only when a frame runs, so several
 * tests run one before counting children.
 */
#include "diagnostics/MobileDebug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnostics/DebugOverlay.h"
#include "diagnostics/MobileDebugState.h"
#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "headless/HeadlessPlatform.h"

namespace {

using glint::MobileDebug;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Lines() compares colours with ==, so these must be exactly the values the console uses; a near
// miss shows up as "?".
constexpr engine::ui::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::ui::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr engine::ui::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// A console window with a line container, and a line template whose text sits one level down.
class MobileDebugTest : public ::testing::Test {
 protected:
  // The state asset and both templates are in place before any test creates a console, which names
  // its line template by string.
  MobileDebugTest() {
    engine_.assets().Add(state_);
    engine_.scene().RegisterTemplate("Line", [](engine::GameObject& line) {
      line.CreateChild("Label").AddComponent<engine::ui::Text>();
    });
    // A template without a text, for the test of how the console reports one.
    engine_.scene().RegisterTemplate("Bare", [](engine::GameObject&) {});
  }

  // content_ is set even when the console is not given the container, so that a test can still
  // reach the window through content_->parent() and see that no line was added.
  MobileDebug& Console(std::string lineTemplate = "Line", bool withContent = true) {
    engine::GameObject& object = engine_.scene().CreateObject("Console");
    engine::GameObject& window = object.CreateChild("Window");
    engine::GameObject& content = window.CreateChild("Content");
    content_ = &content;
    return object.AddComponent<MobileDebug>(withContent ? &content : nullptr, &window,
                                            std::move(lineTemplate));
  }
  // Each line as "text|colour", colour as w, y, r or '?'.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& line : content_->children()) {
      // A cleared line stays among the children until the next frame; skipping it gives the lines
      // that count as present now.
      if (line->isMarkedForDestruction()) continue;
      const auto* text = line->GetComponentInChildren<engine::ui::Text>();
      const engine::ui::Color color = text->style().color;
      const char* tag = color == kWhite ? "w" : color == kYellow ? "y" : color == kRed ? "r" : "?";
      lines.push_back(text->text() + "|" + tag);
    }
    return lines;
  }

  // platform_ must be declared before engine_, which is constructed from it and has to be
  // destroyed first.
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
  glint::MobileDebugState state_;
  engine::GameObject* content_ = nullptr;
};

struct Position {
  int x;
  int y;
};
// Being streamable is all that Position offers, so logging one shows that a message may be any
// type with an operator<<.
std::ostream& operator<<(std::ostream& out, const Position& p) {
  return out << "(" << p.x << ", " << p.y << ")";
}

// A named function of its own, so that the caller in the line differs from TestBody, the method
// GoogleTest generates for a test's body.
void ReportProgress() { MobileDebug::LogWarningDiagnostics("halfway"); }

TEST_F(MobileDebugTest, LinesAreNumberedFromOneAndColouredByLevel) {
  Console();
  MobileDebug::Log("started");
  MobileDebug::LogWarning(std::string("slow"));
  MobileDebug::LogError("failed");
  MobileDebug::Log(Position{3, 4});
  EXPECT_THAT(Lines(), ElementsAre("1. started|w", "2. slow|y", "3. failed|r", "4. (3, 4)|w"));
}

TEST_F(MobileDebugTest, DiagnosticLinesNameTheirCaller) {
  Console();
  ReportProgress();
  MobileDebug::LogErrorDiagnostics(404);
  EXPECT_THAT(Lines(), ElementsAre("1. (ReportProgress) halfway|y", "2. (TestBody) 404|r"));
}

TEST_F(MobileDebugTest, AfterAClearTheNextLineCountsOnlyTheLinesStillThere) {
  MobileDebug& console = Console();
  for (const char* message : {"a", "b", "c"}) MobileDebug::Log(message);
  // The three lines are only marked here and still sit under the container when "d" is logged. Its
  // number must come from the unmarked lines, so it is 1 and not 4.
  MobileDebug::ClearConsole();
  MobileDebug::Log("d");
  EXPECT_THAT(Lines(), ElementsAre("1. d|w"));
  // The frame removes the three marked lines for good, leaving "d" as the only child.
  engine_.RunFrame();
  EXPECT_EQ(content_->children().size(), 1u);

  console.Clear();
  engine_.RunFrame();
  EXPECT_TRUE(content_->children().empty());
}

TEST_F(MobileDebugTest, TheWindowTogglesOnlyWhenLoggingIsPossible) {
  MobileDebug& console = Console();
  engine::GameObject& window = *content_->parent();
  EXPECT_TRUE(console.isActive());
  console.EnableOrDisable();
  EXPECT_FALSE(console.isActive());
  EXPECT_FALSE(window.activeSelf());
  console.EnableOrDisable();
  EXPECT_TRUE(console.isActive());
  EXPECT_TRUE(window.activeSelf());
}

TEST_F(MobileDebugTest, AConsoleWithoutAContainerHidesItsWindowAndDropsEveryLine) {
  MobileDebug& console = Console("Line", false);
  engine::GameObject& window = *content_->parent();
  EXPECT_FALSE(console.isActive());
  EXPECT_FALSE(window.activeSelf());
  // Without a container the toggle must not bring the window up, since no line could ever appear
  // in it.
  console.EnableOrDisable();
  EXPECT_FALSE(window.activeSelf());
  MobileDebug::Log("lost");
  EXPECT_THAT(Lines(), IsEmpty());
  EXPECT_EQ(MobileDebug::CreateText(), nullptr);
}

TEST_F(MobileDebugTest, LoggingBeforeAnyConsoleOrAfterItsDestructionIsDropped) {
  MobileDebug::Log("too early");
  // The message logged before this console existed is not kept for it: it is lost, not queued.
  MobileDebug& console = Console();
  MobileDebug::Log("kept");
  engine_.scene().Destroy(console.gameObject());
  // Destroy takes effect with this frame; afterwards the shared state must no longer point to the
  // console, and canCreate must be off so that later messages are dropped.
  engine_.RunFrame();
  EXPECT_EQ(MobileDebug::Console(), nullptr);
  MobileDebug::Log("too late");
  EXPECT_FALSE(state_.canCreate);
}

TEST_F(MobileDebugTest, LoggingAfterTheLineContainerIsDestroyedIsDropped) {
  MobileDebug& console = Console();
  MobileDebug::Log("kept");
  engine_.scene().Destroy(*content_);
  // From here on content_ refers to a destroyed object, so this test must not call Lines() or read
  // it any more.
  engine_.RunFrame();

  MobileDebug::Log("too late");
  EXPECT_EQ(MobileDebug::CreateText(), nullptr);
  // Neither reaches for the container that is gone.
  MobileDebug::ClearConsole();
  console.Clear();
}

TEST_F(MobileDebugTest, TheEngineLogIsMirroredAtItsLevelWhileAsked) {
  MobileDebug& console = Console();
  console.MirrorEngineLog(true);
  engine::LogInfo("Guardado ShinyManager+UserData");
  engine::LogWarning("low memory");
  console.MirrorEngineLog(false);
  // Sent after mirroring was switched off, so it must not become a third line.
  engine::LogError("not mirrored");
  EXPECT_THAT(Lines(), ElementsAre("1. Guardado ShinyManager+UserData|w", "2. low memory|y"));
}

TEST_F(MobileDebugTest, ALineTemplateWithoutTextIsReportedOnceEvenWhileMirroring) {
  std::vector<std::string> log;
  // The token has to be kept in a variable, because the subscription ends when its token is
  // destroyed.
  engine::Subscription token = engine_.log().onMessage.Subscribe(
      [&](engine::LogLevel, const std::string& text) { log.push_back(text); });
  MobileDebug& console = Console("Bare");
  // The missing text is itself reported to the engine log. With mirroring on, that report would
  // ask for another line from the same bare template and be reported again without end, so exactly
  // one entry shows that the loop is cut.
  console.MirrorEngineLog(true);
  MobileDebug::Log("message");
  EXPECT_THAT(log, ElementsAre("Error: La plantilla de línea de la consola no tiene texto (Bare)"));
  // The line object made from the bare template must not be left behind; it is gone once a frame
  // has run.
  engine_.RunFrame();
  EXPECT_TRUE(content_->children().empty());
}

TEST(DebugOverlayTest, StartsHiddenMirrorsTheEngineLogAndStacksItsLines) {
  headless::HeadlessPlatform platform;
  engine::Engine engine(platform);
  glint::MobileDebugState state;
  engine.assets().Add(state);
  MobileDebug& console = glint::BuildDebugOverlay(engine.scene());
  EXPECT_EQ(MobileDebug::Console(), &console);
  // The window starts hidden, yet the two messages below are logged before it is shown and must
  // still become lines.
  EXPECT_FALSE(console.scrollView->activeSelf());

  engine::LogInfo("first");
  engine::LogError("second");
  console.EnableOrDisable();
  // The frame lays the lines out; their rectangles are read only after it.
  engine.RunFrame();
  const auto& lines = console.debugContent->children();
  ASSERT_EQ(lines.size(), 2u);
  const auto* first = lines[0]->GetComponent<engine::ui::RectTransform>();
  const auto* second = lines[1]->GetComponent<engine::ui::RectTransform>();
  EXPECT_EQ(lines[1]->GetComponent<engine::ui::Text>()->text(), "2. second");
  // Equality means that the second line starts exactly where the first ends, with neither gap nor
  // overlap. y grows downwards.
  EXPECT_EQ(second->WorldRect().y, first->WorldRect().bottom());
}

TEST(DebugOverlayTest, AStackTallerThanTheWindowKeepsTheNewestLineInView) {
  headless::HeadlessPlatform platform;
  engine::Engine engine(platform);
  glint::MobileDebugState state;
  engine.assets().Add(state);
  MobileDebug& console = glint::BuildDebugOverlay(engine.scene());
  console.EnableOrDisable();
  // Two hundred lines are meant to be taller than the window, so that the stack has to shift for
  // the last one to be seen.
  for (int i = 0; i < 200; ++i) MobileDebug::Log(i);
  engine.RunFrame();
  const engine::ui::Rect window = engine::ui::RectTransform::RectOf(*console.scrollView);
  const engine::ui::Rect newest =
      engine::ui::RectTransform::RectOf(*console.debugContent->children().back());
  // The newest line must end no lower than the window does and start below its top edge, so it
  // lies wholly inside from top to bottom.
  EXPECT_LE(newest.bottom(), window.bottom());
  EXPECT_GT(newest.y, window.y);
}

}  // namespace
