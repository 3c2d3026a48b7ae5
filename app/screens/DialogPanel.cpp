/*
 * Lays out a two-button dialog from a description: a veil over the whole root, a centred card, and
 * on it the title, message and buttons. The caller chooses the height, texts and handlers, while
 * widths and button places are fixed here.
 */
#include "screens/DialogPanel.h"

#include <utility>

#include "engine/ui/UiObject.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"

namespace glint {

using engine::ui::Layout;

namespace {
constexpr float kCardWidth = 624;
// The two buttons fill the card's width: 40 + 264 + 16 + 264 + 40 = 624. A change to either width
// also moves the second button's left edge, written as 320 below.
constexpr float kButtonWidth = 264;
constexpr float kButtonHeight = 112;
// Below the buttons, to the card's foot.
constexpr float kButtonFoot = 40;
}  // namespace

void BuildDialogPanel(engine::GameObject& root, Dialog dialog) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  // The veil takes every touch, so nothing under the dialog reacts while it is open.
  root.AddComponent<engine::ui::Image>("", theme::kVeil);
  auto& card = parts::AddCard(root, "Card", Layout::Centered(0, 0, kCardWidth, dialog.cardHeight),
                              theme::kSurface);
  engine::GameObject& body = card.gameObject();
  parts::AddLocalisedLabel(body, "Title", Layout::TopBand(40, 72, 40), dialog.titleId,
                           theme::Headline(48));
  parts::AddLocalisedLabel(body, "Message",
                           Layout::TopBand(dialog.messageTop, dialog.messageHeight, 40),
                           dialog.messageId, theme::Body());

  // Measured up from the card's foot: a card 440 high puts the buttons at 288, so the message's
  // band has to end above that.
  const float buttonTop = dialog.cardHeight - kButtonHeight - kButtonFoot;
  parts::AddTextButton(
      body, std::move(dialog.back.name), Layout::Box(40, buttonTop, kButtonWidth, kButtonHeight),
      theme::kSurfaceRaised, dialog.back.textId, theme::Title(), std::move(dialog.back.onClick));
  parts::AddTextButton(body, std::move(dialog.ahead.name),
                       Layout::Box(320, buttonTop, kButtonWidth, kButtonHeight), theme::kAccent,
                       dialog.ahead.textId, theme::OnAccent(), std::move(dialog.ahead.onClick));
}

}  // namespace glint
