#include "screens/RatePanel.h"

#include <functional>

#include "backend/ServerManager.h"
#include "engine/ui/UiObject.h"
#include "frame/ResourceManager.h"
#include "screens/ScreenManagers.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"

namespace glint {

using engine::ui::Layout;

void BuildRatePanel(engine::GameObject& root, const ScreenManagers& managers) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  root.AddComponent<engine::ui::Image>("", theme::kVeil);
  auto& card = parts::AddCard(root, "Card", Layout::Centered(0, 0, 624, 440), theme::kSurface);
  engine::GameObject& body = card.gameObject();
  parts::AddLocalisedLabel(body, "Title", Layout::TopBand(40, 72, 40), "Rate Title",
                           theme::Headline(48));
  parts::AddLocalisedLabel(body, "Message", Layout::TopBand(124, 120, 40), "Rate Text",
                           theme::Body());

  parts::AddTextButton(body, "CloseCurrentPanel", Layout::Box(40, 288, 264, 112),
                       theme::kSurfaceRaised, "Later", theme::Title(),
                       std::bind_front(&ResourceManager::CloseCurrentPanel, &managers.screens));
  // The store page opens over the app; the prompt has done its job either way.
  parts::AddTextButton(body, "RateApp", Layout::Box(320, 288, 264, 112), theme::kAccent, "Rate Now",
                       theme::OnAccent(), [&server = managers.server, &screens = managers.screens] {
                         server.RateApp();
                         screens.CloseCurrentPanel();
                       });
}

}  // namespace glint
