#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace glint {

// One of a dialog's two buttons: named after the operation it calls, captioned from the
// language tables.
struct DialogButton {
  std::string name;
  std::string textId;
  std::function<void()> onClick;
};

// A card over a veil with a title, a message and two buttons at its foot: the one that backs
// out on the left, the one that goes ahead on the right.
struct Dialog {
  float cardHeight = 0.0f;
  std::string titleId;
  std::string messageId;
  // The message's band, from the card's top.
  float messageTop = 0.0f;
  float messageHeight = 0.0f;
  DialogButton back;
  DialogButton ahead;
};

void BuildDialogPanel(engine::GameObject& root, Dialog dialog);

}  // namespace glint
