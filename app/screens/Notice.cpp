/*
 * Builds a notice card with a close button, and puts a message into a new instance of it on
 * request. The template carries no message: ShowNotice instantiates it under the notices
 * container, finds the card by its name and adds the label there. The notice stays until its close
 * button destroys it.
 */
#include "screens/Notice.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/UiObject.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"

namespace glint {

using engine::ui::Layout;

namespace {
constexpr const char* kCardName = "Card";
constexpr float kCardHeight = 176.0f;
constexpr float kCloseWidth = 176.0f;
}  // namespace

void BuildNotice(engine::GameObject& root) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  auto& card =
      parts::AddCard(root, kCardName,
                     parts::InColumn(Layout::TopBand(theme::kMargin, kCardHeight, theme::kMargin)),
                     theme::kSurfaceRaised);
  parts::AddTextButton(card.gameObject(), "CloseNotice",
                       {{1.0f, 0.0f},
                        {1.0f, 1.0f},
                        {-kCloseWidth - theme::kGap, theme::kGap},
                        {-theme::kGap, -theme::kGap}},
                       theme::kAccent, "Close", theme::OnAccent(),
                       [&root] { root.scene().Destroy(root); });
}

void ShowNotice(engine::Scene& scene, const std::string& textId, const char* templateName) {
  engine::GameObject* notice = scene.Instantiate(templateName, scene.Find(kNoticesName));
  engine::GameObject* card = notice != nullptr ? notice->FindChild(kCardName) : nullptr;
  // Covers a failed instantiation as well as a template without a card; either way the text id is
  // logged and no label is added.
  if (card == nullptr) {
    engine::LogError("The notice \"" + textId + "\" cannot be shown: its template is missing");
    return;
  }
  // The button's left edge lies kCloseWidth plus one gap from the right; stopping two gaps short
  // leaves one gap between text and button.
  parts::AddLocalisedLabel(*card, "Message",
                           {{0.0f, 0.0f},
                            {1.0f, 1.0f},
                            {theme::kMargin, theme::kGap},
                            {-kCloseWidth - 2 * theme::kGap, -theme::kGap}},
                           textId, theme::Body(26.0f));
}

}  // namespace glint
