#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace glint {

class KeptHunts;
struct KeptHunt;

// The list of kept hunts: the running one on top, then one row per kept hunt with its game,
// method, count and time, each to resume or to remove. Rebuilt whenever the list changes.
class HuntsPanelUI : public engine::Component {
 public:
  struct Fields {
    engine::ui::Text* current = nullptr;
    engine::GameObject* list = nullptr;
    engine::ui::Text* empty = nullptr;
    // Where a removal's notice shows.
    const engine::GameObject* toastPlace = nullptr;
  };

  // Rows beyond these are not shown; the key that cycles the hunts still reaches them.
  static constexpr int kShownRows = 4;

  HuntsPanelUI(Fields fields, KeptHunts& hunts) : fields_(fields), hunts_(hunts) {}

  void Start() override;
  void OnDestroy() override;

  // One line about a hunt: game, method, count and time, and its target when it has one.
  static std::string Summary(const KeptHunt& hunt);

 private:
  void Rebuild();
  void AddRow(std::size_t index, const KeptHunt& hunt);

  Fields fields_;
  KeptHunts& hunts_;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
