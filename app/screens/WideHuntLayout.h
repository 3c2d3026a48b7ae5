#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Layout.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace glint {

// On a window wider than two phone columns the hunt screen takes a layout of its own: the
// header and the counter in the left column, beside them the cards from the odds down and the
// footer in the right one, the two centred on the screen. The body's controls are sorted by
// where they sit in the phone's layout, so a control added to the screen goes with its row.
class WideHuntLayout : public engine::Component {
 public:
  struct Fields {
    engine::GameObject* header = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* footer = nullptr;
    // The heights of the phone layout's header, body and footer band (with its margins).
    float headerHeight = 0.0f;
    float bodyHeight = 0.0f;
    float footerHeight = 0.0f;
    // Controls whose top is at or below this line of the body are cards: they go right, raised
    // by `cardsRaise`.
    float cardsTop = 0.0f;
    float cardsRaise = 0.0f;
  };

  explicit WideHuntLayout(Fields fields) : fields_(fields) {}

  // A canvas this wide holds the two columns.
  static bool IsWide(float canvasWidth);

  void Start() override;
  void Update() override;

 private:
  enum class Side { Left, Right };
  struct Placed {
    engine::ui::RectTransform* transform = nullptr;
    engine::ui::Layout phone;
    Side side = Side::Left;
  };

  void Collect(engine::GameObject& layer, const engine::ui::Rect& designRect);
  void Apply(bool wide);

  Fields fields_;
  std::vector<Placed> body_;
  engine::ui::Layout headerPhone_;
  engine::ui::Layout bodyPhone_;
  engine::ui::Layout footerPhone_;
  std::optional<bool> wide_;
  bool collected_ = false;
};

}  // namespace glint
