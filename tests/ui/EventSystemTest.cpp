/*
 * Checks how queued pointer events become presses, clicks and drags on UI objects. A test builds a
 * small tree through the fixture, queues events on the headless platform and runs a frame, in
 * which the engine handles them in the order queued. Buttons made by the helper push their name
 * into one shared list, so a test compares who was clicked and in what order in a single step. The
 * drag probe keeps a journal of its own in the same way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"

namespace {

using engine::PointerEvent;
using engine::ui::Button;
using engine::ui::Group;
using engine::ui::Image;
using engine::ui::Layout;

// Records the drags it receives.
class DragProbe : public engine::ui::PointerTarget {
 public:
  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(const engine::ui::PointerEventData&) override { journal.push_back("begin"); }
  void OnDrag(const engine::ui::PointerEventData& event) override {
    // The delta is cut to a whole number so that the journal can be compared as plain text.
    journal.push_back("drag " + std::to_string(static_cast<int>(event.delta.y)));
  }
  void OnEndDrag(const engine::ui::PointerEventData&) override { journal.push_back("end"); }
  std::vector<std::string> journal;
};

class EventSystemTest : public UiFixture {
 protected:
  Button& AddButton(const std::string& name, const Layout& layout,
                    engine::GameObject* parent = nullptr) {
    auto& object = Add(name, layout, parent);
    object.AddComponent<Image>();
    auto& button = object.AddComponent<Button>();
    // The lambda copies the name, since the reference passed in need not outlive this call, while
    // clicks come later.
    subscriptions_.push_back(button.onClick.Subscribe([this, name] { clicks_.push_back(name); }));
    return button;
  }

  std::vector<std::string> clicks_;
  // Declared after the list its callbacks write to, so it is destroyed before that list.
  engine::Subscriptions subscriptions_;
};

TEST_F(EventSystemTest, ATapClicksTheTopmostButtonUnderIt) {
  AddButton("below", Layout::Box(0, 0, 200, 200));
  AddButton("above", Layout::Box(100, 100, 200, 200));
  // The first point lies in "below" only, the second in both boxes, where the later sibling wins,
  // and the third in neither, so three taps give two clicks.
  Tap({50, 50});
  Tap({150, 150});
  Tap({500, 500});
  EXPECT_EQ(clicks_, (std::vector<std::string>{"below", "above"}));
}

TEST_F(EventSystemTest, AReleaseAwayFromThePressedButtonDoesNotClick) {
  auto& button = AddButton("button", Layout::Box(0, 0, 100, 100));
  // Down and Up go into separate frames so that the pressed state can be seen between them.
  platform_.QueuePointer(PointerEvent::Kind::Down, {50, 50});
  engine_.RunFrame();
  EXPECT_TRUE(button.isPressed());
  platform_.QueuePointer(PointerEvent::Kind::Up, {300, 300});
  engine_.RunFrame();
  EXPECT_FALSE(button.isPressed());
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(EventSystemTest, ALabelInsideAButtonPassesItsTouchToTheButton) {
  auto& button = AddButton("button", Layout::Box(0, 0, 100, 100));
  // The inset leaves the icon 10 to 90 on both axes, so the tap at 50,50 meets the icon before the
  // button beneath it.
  Add("icon", Layout::Fill(10), &button.gameObject()).AddComponent<Image>();
  Tap({50, 50});
  EXPECT_EQ(clicks_, (std::vector<std::string>{"button"}));
}

TEST_F(EventSystemTest, GroupsDecideWhetherTouchesAreTakenAndUsed) {
  AddButton("below", Layout::Box(0, 0, 100, 100));
  auto& cover = Add("cover", Layout::Fill());
  auto& group = cover.AddComponent<Group>();
  AddButton("above", Layout::Box(0, 0, 100, 100), &cover);

  // Neither button may click here: "above" is unusable, yet it still keeps the touch from "below".
  group.SetInteractable(false);
  Tap({50, 50});
  EXPECT_TRUE(clicks_.empty()) << "an unusable control still swallows its touch";

  // The group stays non-interactable; only its hold on touches is dropped, so the same tap now
  // reaches "below".
  group.SetBlocksRaycasts(false);
  Tap({50, 50});
  EXPECT_EQ(clicks_, (std::vector<std::string>{"below"}));
}

TEST_F(EventSystemTest, AnImageOverAButtonBlocksItUnlessItLetsTouchesThrough) {
  AddButton("button", Layout::Box(0, 0, 100, 100));
  // Added last and filling the canvas, the image lies over the button and takes the tap although
  // it has no click handler.
  auto& veil = Add("veil", Layout::Fill()).AddComponent<Image>();
  Tap({50, 50});
  EXPECT_TRUE(clicks_.empty());
  veil.SetRaycastTarget(engine::ui::RaycastTarget::No);
  Tap({50, 50});
  EXPECT_EQ(clicks_, (std::vector<std::string>{"button"}));
}

TEST_F(EventSystemTest, AHiddenButtonIsNotClicked) {
  auto& button = AddButton("button", Layout::Box(0, 0, 100, 100));
  button.gameObject().SetActive(false);
  Tap({50, 50});
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(EventSystemTest, ADragGoesToTheNearestDragHandlerAndCancelsTheClick) {
  auto& list = Add("list", Layout::Box(0, 0, 300, 600));
  auto& probe = list.AddComponent<DragProbe>();
  AddButton("row", Layout::Box(0, 0, 300, 100), &list);
  // The row has no drag handler, so the drag goes to its parent. The first move, 5 pixels, begins
  // nothing. The move to 80 begins the drag and reports 25, counted from the previous move at 55
  // and not from the press at 50; the last one reports 10.
  platform_.QueuePointer(PointerEvent::Kind::Down, {50, 50});
  platform_.QueuePointer(PointerEvent::Kind::Move, {50, 55});
  platform_.QueuePointer(PointerEvent::Kind::Move, {50, 80});
  platform_.QueuePointer(PointerEvent::Kind::Move, {50, 90});
  platform_.QueuePointer(PointerEvent::Kind::Up, {50, 90});
  engine_.RunFrame();
  EXPECT_TRUE(clicks_.empty());
  EXPECT_EQ(probe.journal, (std::vector<std::string>{"begin", "drag 25", "drag 10", "end"}));
}

TEST_F(EventSystemTest, AMovementBelowTheDragThresholdStillClicks) {
  Add("list", Layout::Box(0, 0, 300, 600)).AddComponent<DragProbe>();
  AddButton("row", Layout::Box(0, 0, 300, 100), Root().FindChild("list"));
  platform_.QueuePointer(PointerEvent::Kind::Down, {50, 50});
  // Moving 3 across and 4 down is a distance of 5 pixels, which leaves the press a click.
  platform_.QueuePointer(PointerEvent::Kind::Move, {53, 54});
  platform_.QueuePointer(PointerEvent::Kind::Up, {53, 54});
  engine_.RunFrame();
  EXPECT_EQ(clicks_, (std::vector<std::string>{"row"}));
}

TEST_F(EventSystemTest, AButtonDestroyedWhilePressedIsForgotten) {
  auto& button = AddButton("button", Layout::Box(0, 0, 100, 100));
  platform_.QueuePointer(PointerEvent::Kind::Down, {50, 50});
  engine_.RunFrame();
  // The press is still held when its button goes. The release at the same point must not reach the
  // destroyed object, and the reference must not be used after this.
  engine_.scene().Destroy(button.gameObject());
  engine_.RunFrame();
  platform_.QueuePointer(PointerEvent::Kind::Up, {50, 50});
  engine_.RunFrame();
  EXPECT_TRUE(clicks_.empty());
}

}  // namespace
