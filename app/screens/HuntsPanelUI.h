#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class ScrollView;
class Text;
}  // namespace engine::ui

namespace glint {

class KeptHunts;
struct KeptHunt;

// The list of kept hunts: the running one on top, then one row per kept hunt with its game,
// method, count and time, each to resume or to remove. Rebuilt whenever the list changes.
class HuntsPanelUI : public engine::Component {
 public:
  struct Fields {
    engine::ui::Text* current = nullptr;
    // The rows' parent, the content of the scrolling view.
    engine::GameObject* list = nullptr;
    engine::ui::ScrollView* scroll = nullptr;
    engine::ui::Text* empty = nullptr;
    // Where a removal's notice shows.
    const engine::GameObject* toastPlace = nullptr;
  };

  // The rows the list shows at once, and the height each takes with the gap under it.
  static constexpr int kVisibleRows = 4;
  static constexpr float kRowPitch = 148.0f;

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
