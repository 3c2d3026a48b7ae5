#include "screens/ExitPanel.h"

#include <functional>

#include "engine/ui/UiObject.h"
#include "frame/ResourceManager.h"
#include "screens/ScreenManagers.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"

namespace glint {

using engine::ui::Layout;

void BuildExitPanel(engine::GameObject& root, const ScreenManagers& managers) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  // The veil takes every touch, so nothing under the panel reacts while it is open.
  root.AddComponent<engine::ui::Image>("", theme::kVeil);
  auto& card = parts::AddCard(root, "Card", Layout::Centered(0, 0, 624, 440), theme::kSurface);
  engine::GameObject& body = card.gameObject();
  parts::AddLocalisedLabel(body, "Title", Layout::TopBand(40, 72, 40), "Exit Title",
                           theme::Headline(48));
  parts::AddLocalisedLabel(body, "Message", Layout::TopBand(124, 120, 40), "Exit Text",
                           theme::Body());

  parts::AddTextButton(body, "CloseCurrentPanel", Layout::Box(40, 288, 264, 112),
                       theme::kSurfaceRaised, "No", theme::Title(),
                       std::bind_front(&ResourceManager::CloseCurrentPanel, &managers.screens));
  parts::AddTextButton(body, "QuitApplication", Layout::Box(320, 288, 264, 112), theme::kAccent,
                       "Yes", theme::OnAccent(),
                       std::bind_front(&ResourceManager::QuitApplication, &managers.screens));
}

}  // namespace glint
