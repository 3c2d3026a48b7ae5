#pragma once

#include <memory>

#include "engine/GameObject.h"

namespace engine {

// A scene object kept across frames: reads null once the object is destroyed, where a kept
// pointer would dangle.
class ObjectHandle {
 public:
  ObjectHandle() = default;
  explicit ObjectHandle(GameObject& object) : object_(object.lifetime()) {}
  // Null stays null.
  explicit ObjectHandle(GameObject* object) {
    if (object != nullptr) object_ = object->lifetime();
  }

  GameObject* get() const { return object_.lock().get(); }
  // Only on a handle whose object lives.
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }

 private:
  std::weak_ptr<GameObject> object_;
};

}  // namespace engine
