#include "screens/PolicyPanel.h"

#include <array>

#include "backend/ServerManager.h"
#include "engine/ui/UiObject.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenNames.h"
#include "screens/ScreenManagers.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"

namespace glint {

namespace {

using engine::ui::Layout;
using parts::kCardWidth;
using parts::kInnerWidth;
using parts::kInset;

constexpr float kCardHeight = 1240.0f;
constexpr float kSectionsTop = 120.0f;
constexpr float kSectionHeight = 228.0f;
constexpr float kButtonHeight = 96.0f;

// What is kept on the device, what goes to the backend, what the usage statistics keep, and
// how to switch each off: one paragraph each.
constexpr std::array<const char*, 4> kSections = {"Policy Device", "Policy Backend",
                                                  "Policy Analytics", "Policy Off"};

}  // namespace

void BuildPolicyPanel(engine::GameObject& root, const ScreenManagers& managers) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  root.AddComponent<engine::ui::Image>("", theme::kVeil);
  auto& card = parts::AddCard(root, "Card", Layout::Centered(0, 0, kCardWidth, kCardHeight),
                              theme::kSurface);
  engine::GameObject& body = card.gameObject();
  parts::AddLocalisedLabel(body, "Title", Layout::TopBand(36, 64, kInset), "Privacy Policy",
                           theme::Headline(48));
  engine::ui::TextStyle paragraph = parts::LeftAligned(theme::Body(24));
  paragraph.vertical = engine::ui::VerticalAlign::Top;
  for (std::size_t i = 0; i < kSections.size(); ++i)
    parts::AddLocalisedLabel(
        body, kSections[i],
        Layout::Box(kInset, kSectionsTop + static_cast<float>(i) * kSectionHeight, kInnerWidth,
                    kSectionHeight - 12),
        kSections[i], paragraph);
  // Read before consent, the page goes back to the question; read from the options, to them.
  parts::AddTextButton(
      body, "ClosePolicy",
      Layout::Box(kInset, kCardHeight - kButtonHeight - 32, kInnerWidth, kButtonHeight),
      theme::kAccent, "Back", theme::OnAccent(32),
      [&screens = managers.screens, &server = managers.server] {
        screens.LoadPanel(server.PrivacyAccepted() ? screen::kOptionsPanel : screen::kPrivacyPanel);
      });
}

}  // namespace glint
