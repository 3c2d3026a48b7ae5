/*
 * Shows short messages, one at a time, on the notice layer. ShowToast uses the given place for its
 * rectangle; the toast itself becomes a child of the notice layer, positioned over that rectangle.
 * ShowToastOnScreen looks for such a place among the active screens and passes it on. A toast ends
 * when its time is up, when its action is tapped or when a newer toast replaces it.
 */
#include "screens/Toast.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObject.h"
#include "screens/Notice.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"

namespace glint {

using engine::ui::Layout;

namespace {
constexpr const char* kToastName = "Toast";
// The band fills a shorter place whole.
constexpr float kMostHeight = 148.0f;
constexpr float kActionWidth = 176.0f;
constexpr float kActionInset = 6.0f;

// Takes its object away once the toast's time is up.
class ToastTimeout : public engine::Component {
 public:
  void Start() override { StartRoutine(CloseLater()); }

 private:
  engine::Routine CloseLater() {
    co_await engine::WaitSeconds(kToastSeconds);
    // Destroys its own object instead of looking one up by name, so an older timeout cannot take
    // away a newer toast.
    scene().Destroy(gameObject());
  }
};
}  // namespace

void ShowToast(const engine::GameObject& place, const std::string& textId,
               std::optional<ToastAction> action) {
  engine::Scene& scene = place.scene();
  engine::GameObject* notices = scene.Find(kNoticesName);
  if (notices == nullptr) {
    engine::LogError("The toast \"" + textId + "\" cannot be shown: there is no notice layer");
    return;
  }
  if (engine::GameObject* shown = notices->FindChild(kToastName)) scene.Destroy(*shown);
  engine::GameObject& toast = engine::ui::AddUiObject(*notices, kToastName, Layout::Fill());
  toast.AddComponent<ToastTimeout>();
  const engine::ui::Rect layer = engine::ui::RectTransform::RectOf(*notices);
  const engine::ui::Rect area = engine::ui::RectTransform::RectOf(place);
  // On a layer starting at 0, a place 200 high at y 300 gets a card of 148 at y 326; a place 100
  // high is filled whole.
  const float height = std::min(area.height, kMostHeight);
  engine::GameObject& card =
      parts::AddCard(toast, "Card",
                     Layout::Box(area.x - layer.x, area.y - layer.y + (area.height - height) / 2,
                                 area.width, height),
                     theme::kSurfaceRaised)
          .gameObject();
  // With an action the message ends 192 + 16 = 208 before the card's right edge and the button
  // starts 192 before it, leaving 16 between them. Without one the message ends 16 before the
  // edge.
  const float actionRoom = action ? kActionWidth + theme::kGap : 0.0f;
  engine::ui::TextStyle message = theme::Body(26.0f);
  message.horizontal = engine::ui::HorizontalAlign::Left;
  parts::AddLocalisedLabel(card, "Message",
                           {{0.0f, 0.0f},
                            {1.0f, 1.0f},
                            {theme::kMargin, theme::kGap},
                            {-actionRoom - theme::kGap, -theme::kGap}},
                           textId, message);
  if (!action) return;
  // As tall as the band allows, so that a finger finds it in a low band too.
  parts::AddTextButton(card, action->name,
                       {{1.0f, 0.0f},
                        {1.0f, 1.0f},
                        {-kActionWidth - theme::kGap, kActionInset},
                        {-kActionInset, -kActionInset}},
                       theme::kAccent, action->textId, theme::OnAccent(28.0f),
                       [&toast, onClick = std::move(action->onClick)] {
                         // Runs before the destroy, since the captured onClick belongs to a button
                         // inside the toast.
                         onClick();
                         toast.scene().Destroy(toast);
                       });
}

namespace {
// Searches depth first and returns the first active match. An inactive object ends the search of
// its whole branch, so a place on a hidden screen is passed over.
const engine::GameObject* ShownToastPlace(const engine::GameObject& object) {
  if (!object.activeSelf()) return nullptr;
  if (object.name() == kToastPlaceName) return &object;
  for (const auto& child : object.children())
    if (const engine::GameObject* place = ShownToastPlace(*child)) return place;
  return nullptr;
}
}  // namespace

void ShowToastOnScreen(engine::Scene& scene, const std::string& textId) {
  for (const char* layer : {"Panels", "Menus"})
    if (const engine::GameObject* screens = scene.Find(layer))
      if (const engine::GameObject* place = ShownToastPlace(*screens))
        return ShowToast(*place, textId);
  // The notice layer serves as its own place, which centres the toast on it. If that layer is
  // missing too, nothing is shown or logged here.
  if (const engine::GameObject* notices = scene.Find(kNoticesName)) ShowToast(*notices, textId);
}

}  // namespace glint
