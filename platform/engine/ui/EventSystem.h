#pragma once

#include <string>
#include <vector>

#include "engine/InputEvents.h"
#include "engine/ui/PointerTarget.h"

namespace engine {
class GameObject;
class Platform;
class Scene;
}  // namespace engine

namespace engine::ui {

class InputField;

// Routes the pointer to widgets (press, release, click, drag) and typed text to the focused
// input field.
class EventSystem {
 public:
  explicit EventSystem(Platform& platform) : platform_(platform) {}

  void DispatchPointer(Scene& scene, const std::vector<PointerEvent>& events);
  // Typed text and editing keys go to the focused field. Returns true when the back key was
  // taken to cancel an edit.
  bool DispatchEditing(const std::string& typed, const std::vector<EditKeyPress>& keys,
                       bool backKey);

  // The target a touch at this point would reach: the nearest pointer target on or above the
  // topmost touchable object there; null when the topmost object has none.
  PointerTarget* Raycast(Scene& scene, Vec2 point) const;
  // The topmost touchable object at the point, or null.
  GameObject* TopmostAt(Scene& scene, Vec2 point) const;

  InputField* focused() const { return focused_; }
  // Gives the focus to the field (null: to none), confirming the edit of the field that had it.
  void Focus(InputField* field);
  // Drops every reference to a target that is going away.
  void Forget(PointerTarget& target);

 private:
  void Press(Scene& scene, Vec2 point);
  void Move(Vec2 point);
  void Release(Scene& scene, Vec2 point);
  void Scroll(Scene& scene, Vec2 point, Vec2 wheel);
  PointerEventData EventAt(Vec2 point) const;
  void Edit(InputField& field, EditKey key);

  Platform& platform_;
  PointerTarget* pressed_ = nullptr;
  PointerTarget* dragging_ = nullptr;
  Vec2 pressPosition_;
  Vec2 lastPosition_;
  InputField* focused_ = nullptr;
};

}  // namespace engine::ui
