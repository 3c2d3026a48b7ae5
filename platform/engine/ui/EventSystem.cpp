/*
 * Turns pointer events and typed input into calls on widgets. A press picks its target by a hit
 * test and keeps it in pressed_; enough movement can hand the gesture to a target in dragging_,
 * which ends the press without a click. The focus lives apart from both, and typed text and
 * editing keys go to the field that holds it. All three are plain pointers into the scene, so
 * Forget must be called before a target is destroyed.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Movement in canvas pixels after which a press becomes a drag.
constexpr float kDragThreshold = 12.0f;

// A target counts here even when it is disabled, so it still covers what lies behind it.
// NearestTarget then passes over it and looks further up the tree.
bool TakesTouches(const GameObject& object) {
  if (object.GetComponent<PointerTarget>() != nullptr) return true;
  const auto* image = object.GetComponent<Image>();
  return image != nullptr && image->raycastTarget() == RaycastTarget::Yes;
}

// The nearest enabled target on the object or above it; with `wants`, the nearest one that
// also handles that kind of input.
PointerTarget* NearestTarget(GameObject* object, bool (PointerTarget::*wants)() const = nullptr) {
  for (GameObject* node = object; node != nullptr; node = node->parent())
    if (auto* target = node->GetComponent<PointerTarget>();
        target && target->isEnabled() && (wants == nullptr || (target->*wants)()))
      return target;
  return nullptr;
}

// Depth first in drawing order, so the last hit is the topmost.
void FindTopmost(GameObject& object, Vec2 point, GameObject*& topmost) {
  if (!object.activeSelf() || object.isMarkedForDestruction()) return;
  // The whole subtree is skipped, so the touch goes on to whatever is drawn behind the group.
  if (const auto* group = object.GetComponent<Group>(); group && !group->blocksRaycasts()) return;
  // Children outside a mask are not drawn, so they must not be touched there either.
  if (object.GetComponent<Mask>() != nullptr && !RectTransform::RectOf(object).Contains(point))
    return;
  if (object.GetComponent<RectTransform>() != nullptr && TakesTouches(object) &&
      RectTransform::RectOf(object).Contains(point))
    topmost = &object;
  for (const auto& child : object.children()) FindTopmost(*child, point, topmost);
}

}  // namespace

GameObject* EventSystem::TopmostAt(Scene& scene, Vec2 point) const {
  GameObject* topmost = nullptr;
  FindTopmost(scene.root(), point, topmost);
  return topmost;
}

PointerTarget* EventSystem::Raycast(Scene& scene, Vec2 point) const {
  return NearestTarget(TopmostAt(scene, point));
}

void EventSystem::DispatchPointer(Scene& scene, const std::vector<PointerEvent>& events) {
  for (const PointerEvent& event : events) {
    switch (event.kind) {
      case PointerEvent::Kind::Down:
        Press(scene, event.position);
        break;
      case PointerEvent::Kind::Move:
        Move(event.position);
        break;
      case PointerEvent::Kind::Up:
        Release(scene, event.position);
        break;
      case PointerEvent::Kind::Scroll:
        Scroll(scene, event.position, event.wheel);
        break;
    }
  }
}

// The movement is measured from lastPosition_, so callers must build the event before they update
// that field. After a press at x 100, moves to 115 and 120 report 15 and 5.
PointerEventData EventSystem::EventAt(Vec2 point) const {
  return {point, pressPosition_, point - lastPosition_};
}

void EventSystem::Press(Scene& scene, Vec2 point) {
  pressPosition_ = point;
  lastPosition_ = point;
  dragging_ = nullptr;
  GameObject* touched = TopmostAt(scene, point);
  // Set before the focus changes: ending an edit runs a handler, and if that takes the new target
  // away, Forget can clear pressed_ before it is used below.
  pressed_ = NearestTarget(touched);
  if (focused_ != nullptr && pressed_ != focused_) Focus(nullptr);
  if (pressed_ != nullptr) pressed_->OnPointerDown(EventAt(point));
}

void EventSystem::Move(Vec2 point) {
  if (dragging_ == nullptr && pressed_ != nullptr) {
    // Measured from where the press began, not from the last move, so slow movement adds up. An
    // offset of (6, 8) is 10 pixels and stays a press; (9, 12) is 15 and looks for a drag target,
    // from the pressed one upwards.
    const Vec2 moved = point - pressPosition_;
    // A drag that no one handles leaves the press as it is; releasing elsewhere cancels it.
    if (std::hypot(moved.x, moved.y) >= kDragThreshold)
      dragging_ = NearestTarget(&pressed_->gameObject(), &PointerTarget::HandlesDrag);
    if (dragging_ != nullptr) {
      pressed_->OnPointerUp(EventAt(point));
      pressed_ = nullptr;
      dragging_->OnBeginDrag(EventAt(point));
    }
  }
  // The move that starts a drag is also reported here, so the drag target gets the first distance
  // as movement too.
  if (dragging_ != nullptr) dragging_->OnDrag(EventAt(point));
  lastPosition_ = point;
}

void EventSystem::Release(Scene& scene, Vec2 point) {
  if (dragging_ != nullptr) {
    PointerTarget* dragged = std::exchange(dragging_, nullptr);
    dragged->OnEndDrag(EventAt(point));
  }
  if (pressed_ != nullptr) {
    PointerTarget* released = std::exchange(pressed_, nullptr);
    released->OnPointerUp(EventAt(point));
    // The hit test is repeated at the release point, so sliding off the target cancels the click.
    // It runs after OnPointerUp, so a target which that call has hidden gets none.
    if (Raycast(scene, point) == released) released->OnPointerClick(EventAt(point));
  }
  lastPosition_ = point;
}

// The wheel goes to what is under the pointer, whatever is pressed. It leaves lastPosition_ alone,
// so the next drag movement is still measured correctly.
void EventSystem::Scroll(Scene& scene, Vec2 point, Vec2 wheel) {
  PointerTarget* target = NearestTarget(TopmostAt(scene, point), &PointerTarget::HandlesScroll);
  if (target == nullptr) return;
  PointerEventData event = EventAt(point);
  event.scrollDelta = wheel;
  target->OnScroll(event);
}

bool EventSystem::DispatchEditing(const std::string& typed, const std::vector<EditKeyPress>& keys,
                                  bool backKey) {
  if (focused_ == nullptr) return false;
  if (backKey) {
    // This goes round Focus, which would confirm the edit through EndEdit. Text and keys from the
    // same batch are dropped.
    InputField* field = std::exchange(focused_, nullptr);
    platform_.SetTextInputActive(false);
    field->CancelEdit();
    return true;
  }
  // The text and the keys in the order they came.
  std::size_t typedSoFar = 0;
  // Types the part of the text not yet sent, up to a byte offset. With "abc" and a Left key that
  // came after two bytes, "ab" is typed, the caret steps back and "c" goes in, giving "acb". The
  // offset is clamped to the text and never runs backwards.
  const auto typeUpTo = [&](std::size_t end) {
    end = std::min(end, typed.size());
    if (end > typedSoFar && focused_ != nullptr)
      focused_->Type(std::string_view(typed).substr(typedSoFar, end - typedSoFar));
    typedSoFar = std::max(typedSoFar, end);
  };
  for (const EditKeyPress& press : keys) {
    typeUpTo(press.typedBefore);
    // An earlier Enter or a handler run by the typing may have ended the focus; the rest of the
    // batch is then dropped.
    if (focused_ == nullptr) break;
    Edit(*focused_, press.key);
  }
  typeUpTo(typed.size());
  return false;
}

void EventSystem::Edit(InputField& field, EditKey key) {
  using Selection = InputField::Selection;
  switch (key) {
    case EditKey::Backspace:
      return field.Backspace();
    case EditKey::Delete:
      return field.DeleteForward();
    case EditKey::Enter:
      // Taking the focus away is what confirms the edit, so Enter ends in the same path as a tap
      // elsewhere.
      return Focus(nullptr);
    case EditKey::Left:
      return field.MoveCaret(CaretMove::Left);
    case EditKey::Right:
      return field.MoveCaret(CaretMove::Right);
    case EditKey::Home:
      return field.MoveCaret(CaretMove::Home);
    case EditKey::End:
      return field.MoveCaret(CaretMove::End);
    case EditKey::SelectLeft:
      return field.MoveCaret(CaretMove::Left, Selection::Extend);
    case EditKey::SelectRight:
      return field.MoveCaret(CaretMove::Right, Selection::Extend);
    case EditKey::SelectHome:
      return field.MoveCaret(CaretMove::Home, Selection::Extend);
    case EditKey::SelectEnd:
      return field.MoveCaret(CaretMove::End, Selection::Extend);
    case EditKey::SelectAll:
      return field.SelectAll();
    case EditKey::Copy:
      // Copying nothing leaves the clipboard as it was, as desktop fields do.
      if (const std::string selected = field.SelectedText(); !selected.empty())
        platform_.SetClipboardText(selected);
      return;
    case EditKey::Cut:
      if (const std::string cut = field.CutSelection(); !cut.empty())
        platform_.SetClipboardText(cut);
      return;
    case EditKey::Paste:
      // Pasted text passes the same checks as typed text, so line breaks and anything over the
      // character limit are left out.
      return field.Type(platform_.ClipboardText());
  }
}

void EventSystem::Focus(InputField* field) {
  if (field == focused_) return;
  // focused_ already names the new field while EndEdit runs the old one's handler, so a nested
  // Focus or Forget acts on the current state. That is why the lines below read the member and not
  // the parameter.
  if (InputField* previous = std::exchange(focused_, field)) previous->EndEdit();
  // The previous field's handler may have hidden the new one.
  if (focused_ != nullptr && !focused_->isEnabled()) focused_ = nullptr;
  if (focused_ != nullptr) focused_->BeginEdit();
  platform_.SetTextInputActive(focused_ != nullptr);
}

// The focus is dropped without EndEdit or CancelEdit, so no handler of the field runs from here.
void EventSystem::Forget(PointerTarget& target) {
  if (pressed_ == &target) pressed_ = nullptr;
  if (dragging_ == &target) dragging_ = nullptr;
  if (focused_ == &target) {
    focused_ = nullptr;
    platform_.SetTextInputActive(false);
  }
}

}  // namespace engine::ui
