/*
 * Switches a screen's header, body and footer between one phone column and two columns side by
 * side, following the width of this component's own object. Start keeps the phone layouts and
 * sorts the body's controls by side; Update then calls Apply only when the answer of IsWide
 * changes. Apply works out each layout from the kept phone layouts and not from the current ones,
 * so repeated switching adds up no shifts.
 */
#include "screens/WideHuntLayout.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ReferenceCanvas.h"

namespace glint {

namespace {

using engine::ui::Layout;

constexpr float kColumn = engine::ui::kReferenceSize.x;

engine::ui::RectTransform* PlacedOf(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
}

bool Stretches(const Layout& layout) {
  return layout.anchorMin.x == 0.0f && layout.anchorMax.x == 1.0f;
}

// A box of the given width whose left edge is `left` from the screen's centre.
Layout FromCentre(float left, float width, float top, float height) {
  return {{0.5f, 0.0f}, {0.5f, 0.0f}, {left, top}, {left + width, top + height}};
}

}  // namespace

bool WideHuntLayout::IsWide(float canvasWidth) { return canvasWidth >= 2.0f * kColumn; }

// A layer that fills its parent covers the same area as the body, so the recursion passes the same
// design rectangle on. A child without a RectTransform is skipped together with its children.
void WideHuntLayout::Collect(engine::GameObject& layer, const engine::ui::Rect& designRect) {
  for (const auto& child : layer.children()) {
    auto* transform = PlacedOf(child.get());
    if (transform == nullptr) continue;
    // The two counter layouts fill the body: their controls are sorted one by one.
    if (transform->layout() == Layout::Fill()) {
      Collect(*child, designRect);
      continue;
    }
    // Resolved against the phone's design size and not the live window, so a control's side does
    // not depend on the window's size at the start.
    const engine::ui::Rect rect = transform->layout().Resolve(designRect);
    body_.push_back(
        {transform, transform->layout(), rect.y >= fields_.cardsTop ? Side::Right : Side::Left});
  }
}

void WideHuntLayout::Start() {
  auto* header = PlacedOf(fields_.header);
  auto* body = PlacedOf(fields_.body);
  auto* footer = PlacedOf(fields_.footer);
  if (header == nullptr || body == nullptr || footer == nullptr) return;
  headerPhone_ = header->layout();
  bodyPhone_ = body->layout();
  footerPhone_ = footer->layout();
  Collect(*fields_.body, {0.0f, 0.0f, kColumn, fields_.bodyHeight});
  // Set only once all three parts are known to have a transform; Apply uses their transforms
  // without checking again.
  collected_ = true;
  Update();
}

void WideHuntLayout::Update() {
  const bool wide = IsWide(engine::ui::RectTransform::RectOf(gameObject()).width);
  // Until the first Apply wide_ is empty and so differs from both answers: the first pass sets a
  // layout even on a narrow window.
  if (!collected_ || wide_ == wide) return;
  wide_ = wide;
  Apply(wide);
}

void WideHuntLayout::Apply(bool wide) {
  auto* header = PlacedOf(fields_.header);
  auto* body = PlacedOf(fields_.body);
  auto* footer = PlacedOf(fields_.footer);
  if (!wide) {
    header->SetLayout(headerPhone_);
    body->SetLayout(bodyPhone_);
    footer->SetLayout(footerPhone_);
    for (const Placed& placed : body_) placed.transform->SetLayout(placed.phone);
    return;
  }
  // The right column ends with the footer under the cards; both columns are centred.
  const float cardsBottom = fields_.bodyHeight - fields_.cardsRaise;
  const float height = fields_.headerHeight + cardsBottom + fields_.footerHeight;
  // Half the spare height goes above: a window 1000 high with 800 of content starts at 100.
  const float top = (engine::ui::RectTransform::RectOf(gameObject()).height - height) / 2.0f;
  header->SetLayout(FromCentre(-kColumn, kColumn, top, fields_.headerHeight));
  body->SetLayout(
      FromCentre(-kColumn, 2.0f * kColumn, top + fields_.headerHeight, fields_.bodyHeight));
  const Layout& footerBand = footerPhone_;
  // The phone footer's left offset counts from the middle of its column; half a column more makes
  // it a margin from the column's left edge. With a column of 720, an offset of -328 gives a
  // margin of 32 and a width of 656.
  const float footerInset = footerBand.offsetMin.x + kColumn / 2.0f;
  footer->SetLayout(FromCentre(
      footerInset, kColumn - 2.0f * footerInset,
      top + fields_.headerHeight + cardsBottom +
          (fields_.footerHeight - (footerBand.offsetMax.y - footerBand.offsetMin.y)) / 2.0f,
      footerBand.offsetMax.y - footerBand.offsetMin.y));
  for (const Placed& placed : body_) {
    Layout layout = placed.phone;
    if (placed.side == Side::Left) {
      // The body is now two columns wide, so anchors from 0 to 0.5 span one column and the offsets
      // still serve as margins.
      if (Stretches(layout)) layout.anchorMax.x = 0.5f;
    } else {
      if (Stretches(layout)) {
        layout.anchorMin.x = 0.5f;
      } else {
        layout.offsetMin.x += kColumn;
        layout.offsetMax.x += kColumn;
      }
      // Both edges move by the same amount, which keeps the control's height.
      layout.offsetMin.y -= fields_.cardsRaise;
      layout.offsetMax.y -= fields_.cardsRaise;
    }
    placed.transform->SetLayout(layout);
  }
}

}  // namespace glint
