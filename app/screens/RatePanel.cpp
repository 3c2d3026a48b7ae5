#include "screens/RatePanel.h"

#include "backend/ServerManager.h"
#include "engine/ui/UiObject.h"
#include "frame/ResourceManager.h"
#include "screens/Calls.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"

namespace glint {

using engine::ui::Layout;

void BuildRatePanel(engine::GameObject& root) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  root.AddComponent<engine::ui::Image>("", theme::kVeil);
  auto& card = parts::AddCard(root, "Card", Layout::Centered(0, 0, 624, 440), theme::kSurface);
  engine::GameObject& body = card.gameObject();
  parts::AddLocalisedLabel(body, "Title", Layout::TopBand(40, 72, 40), "Rate Title",
                           theme::Headline(48));
  parts::AddLocalisedLabel(body, "Message", Layout::TopBand(124, 120, 40), "Rate Text",
                           theme::Body());

  auto& later = parts::AddButton(body, "CloseCurrentPanel", Layout::Box(40, 288, 264, 112),
                                 theme::kSurfaceRaised, Call(&ResourceManager::CloseCurrentPanel));
  parts::AddLocalisedLabel(later.gameObject(), "Text", Layout::Fill(12), "Later", theme::Title());
  // The store page opens over the app; the prompt has done its job either way.
  auto& rate =
      parts::AddButton(body, "RateApp", Layout::Box(320, 288, 264, 112), theme::kAccent, [] {
        Call (&ServerManager::RateApp)();
        Call (&ResourceManager::CloseCurrentPanel)();
      });
  parts::AddLocalisedLabel(rate.gameObject(), "Text", Layout::Fill(12), "Rate Now",
                           theme::OnAccent());
}

}  // namespace glint
