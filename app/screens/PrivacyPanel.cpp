#include "screens/PrivacyPanel.h"

#include <functional>

#include "backend/ServerManager.h"
#include "engine/ui/UiObject.h"
#include "screens/ScreenManagers.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"

namespace glint {

using engine::ui::Layout;

void BuildPrivacyPanel(engine::GameObject& root, const ScreenManagers& managers) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  // The veil takes every touch: nothing goes on until the user has chosen.
  root.AddComponent<engine::ui::Image>("", theme::kVeil);
  auto& card = parts::AddCard(root, "Card", Layout::Centered(0, 0, 624, 628), theme::kSurface);
  engine::GameObject& body = card.gameObject();
  parts::AddLocalisedLabel(body, "Title", Layout::TopBand(40, 72, 40), "Privacy Title",
                           theme::Headline(48));
  parts::AddLocalisedLabel(body, "Message", Layout::TopBand(128, 320, 40), "Privacy Text",
                           theme::Body());

  parts::AddTextButton(body, "ShowPrivacyPolicy", Layout::Box(40, 476, 264, 112),
                       theme::kSurfaceRaised, "Read Policy", theme::Title(),
                       std::bind_front(&ServerManager::ShowPrivacyPolicy, &managers.server));
  parts::AddTextButton(body, "AcceptPrivacyPolicy", Layout::Box(320, 476, 264, 112), theme::kAccent,
                       "Accept", theme::OnAccent(),
                       std::bind_front(&ServerManager::AcceptPrivacyPolicy, &managers.server));
}

}  // namespace glint
