#pragma once

namespace engine {
class GameObject;
}

namespace glint {

// The options panel's card of the desktop's keys: what each key does and the file that says
// so. Built hidden over the panel; the panel's "ShowKeys" button opens it.
engine::GameObject& BuildKeysCard(engine::GameObject& panel);

}  // namespace glint
