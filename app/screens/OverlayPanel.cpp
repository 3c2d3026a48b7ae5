/*
 * Builds the overlay panel from top to bottom: a veil, a card, the address and file texts, one row
 * for each style setting, a grid of line buttons and a close button. Labels whose text depends on
 * the overlay start empty, and their pointers are gathered in Fields. The OverlayPanelUI added at
 * the end receives these and fills them. The style buttons find that component through the root
 * when clicked, so they can be built before it exists.
 */
#include "screens/OverlayPanel.h"

#include <functional>
#include <string>

#include "engine/Log.h"
#include "engine/ui/UiObject.h"
#include "frame/ResourceManager.h"
#include "overlay/OverlayManager.h"
#include "screens/OverlayPanelUI.h"
#include "screens/ScreenManagers.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"
#include "ui/InputFieldSelect.h"

namespace glint {

namespace {

using engine::GameObject;
using engine::ui::Layout;
using Line = OverlayStyle::Line;

using parts::kCardWidth;
using parts::kInnerWidth;
using parts::kInset;
constexpr float kCardHeight = 1216.0f;
constexpr float kLineButtonHeight = 88.0f;
// A row's controls are a finger's height.
constexpr float kRowHeight = 96.0f;
constexpr float kControlWidth = 184.0f;
// With the card 656 wide and an inset of 40, controls start at 432 and end at 616, flush with the
// inner right edge.
constexpr float kControlLeft = kCardWidth - kInset - kControlWidth;

// Wraps an operation in a click handler that looks the panel up at the click. Looking it up while
// building would find nothing, as the component is added last. The handler holds root by
// reference, so root must outlive the button; the buttons here sit beneath it.
template <typename Operation>
std::function<void()> OnPanel(GameObject& root, Operation operation) {
  return [&root, operation] {
    if (auto* panel = root.GetComponent<OverlayPanelUI>()) operation(*panel);
  };
}

// The default width is 576 - 184 - 16 = 376, so a caption ends at 416, 16 short of the control
// column. It is kept to a single line so that it stays within its row.
void AddCaption(GameObject& body, const std::string& name, float top, const char* captionId,
                float width = kInnerWidth - kControlWidth - 16) {
  engine::ui::TextStyle style = parts::LeftAligned(theme::Body(26));
  style.wrap = engine::ui::TextWrap::SingleLine;
  parts::AddLocalisedLabel(body, name + "Caption", Layout::Box(kInset, top, width, kRowHeight - 8),
                           captionId, style);
}

// A button at the row's right whose label the panel fills.
engine::ui::Text& AddControl(GameObject& body, const std::string& name, float top,
                             std::function<void()> onClick) {
  auto& button =
      parts::AddButton(body, name, Layout::Box(kControlLeft, top, kControlWidth, kRowHeight - 8),
                       theme::kSurfaceRaised, std::move(onClick));
  engine::ui::TextStyle state = theme::Title(28);
  state.color = theme::kAccent;
  // Returns the label rather than the button, because the panel rewrites the label whenever the
  // style changes.
  return parts::AddLabel(button.gameObject(), "Text", Layout::Fill(8), "", state);
}

engine::ui::InputField& AddPortField(GameObject& body, float top) {
  auto& box =
      parts::AddCard(body, "PortBox", Layout::Box(kControlLeft, top, kControlWidth, kRowHeight - 8),
                     theme::kSurfaceRaised);
  // The field lies inside the box, 16 in from its sides, and carries both the text and the input
  // component. The integer content type does not settle whether a number is a usable port;
  // OverlayStyle decides that when the edit ends.
  auto& fieldObject = engine::ui::AddUiObject(box.gameObject(), "OverlayPort",
                                              Layout{{0, 0}, {1, 1}, {16, 0}, {-16, 0}});
  engine::ui::TextStyle typed = theme::Typed(theme::Title(28));
  typed.wrap = engine::ui::TextWrap::SingleLine;
  fieldObject.AddComponent<engine::ui::Text>("", typed);
  return fieldObject.AddComponent<InputFieldSelect>(engine::ui::ContentType::IntegerNumber);
}

}  // namespace

void BuildOverlayPanel(GameObject& root, const ScreenManagers& managers) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  root.AddComponent<engine::ui::Image>("", theme::kVeil);
  auto& card = parts::AddCard(root, "Card", Layout::Centered(0, 0, kCardWidth, kCardHeight),
                              theme::kSurface);
  GameObject& body = card.gameObject();
  parts::AddLocalisedLabel(body, "Title", Layout::TopBand(36, 64, kInset), "Stream Overlay",
                           theme::Headline(48));
  OverlayPanelUI::Fields fields;
  // One style serves both the address and the files; top alignment keeps their first lines in
  // place however many lines they wrap to.
  engine::ui::TextStyle address = parts::LeftAligned(theme::Typed(theme::Body(22)));
  address.vertical = engine::ui::VerticalAlign::Top;
  fields.address = &parts::AddLabel(body, "OverlayAddress",
                                    Layout::Box(kInset, 112, kInnerWidth, 60), "", address);
  fields.files = &parts::AddLabel(body, "OverlayFiles", Layout::Box(kInset, 176, kInnerWidth, 72),
                                  "", address);
  float top = 256;
  engine::ui::TextStyle portStyle = parts::LeftAligned(theme::Body(26));
  portStyle.wrap = engine::ui::TextWrap::SingleLine;
  // Filled by the panel, with the default port.
  fields.portCaption = &parts::AddLabel(
      body, "PortCaption",
      Layout::Box(kInset, top, kInnerWidth - kControlWidth - 16, kRowHeight - 8), "", portStyle);
  fields.portField = &AddPortField(body, top);
  top += kRowHeight;
  // Two buttons of (184 - 8) / 2 = 88 stand left of the control column: minus from 240 to 328,
  // plus from 336 to 424, then the value from 432. The caption shrinks to 192 and ends at 232,
  // which leaves a gap of 8 before the minus button.
  const float half = (kControlWidth - 8) / 2;
  AddCaption(body, "TextSize", top, "Text Size", kControlLeft - 2 * half - 24 - kInset);
  auto& smaller = parts::AddButton(
      body, "OverlaySmaller", Layout::Box(kControlLeft - 2 * half - 16, top, half, kRowHeight - 8),
      theme::kSurfaceRaised, OnPanel(root, [](OverlayPanelUI& panel) { panel.Smaller(); }));
  parts::AddLabel(smaller.gameObject(), "Text", Layout::Fill(), "\u2212", theme::Title(32));
  auto& larger = parts::AddButton(
      body, "OverlayLarger", Layout::Box(kControlLeft - half - 8, top, half, kRowHeight - 8),
      theme::kSurfaceRaised, OnPanel(root, [](OverlayPanelUI& panel) { panel.Larger(); }));
  parts::AddLabel(larger.gameObject(), "Text", Layout::Fill(), "+", theme::Title(32));
  fields.textSize = &parts::AddLabel(body, "OverlayTextSize",
                                     Layout::Box(kControlLeft, top, kControlWidth, kRowHeight - 8),
                                     "", theme::Title(28));
  top += kRowHeight;
  AddCaption(body, "Colour", top, "Text Colour");
  fields.colour = &AddControl(body, "OverlayColour", top,
                              OnPanel(root, [](OverlayPanelUI& panel) { panel.NextColour(); }));
  top += kRowHeight;
  AddCaption(body, "Outline", top, "Text Outline");
  fields.outline = &AddControl(body, "OverlayOutline", top,
                               OnPanel(root, [](OverlayPanelUI& panel) { panel.ChangeOutline(); }));
  top += kRowHeight;
  struct Shown {
    Line line;
    const char* name;
  };
  // The lines the page shows, two a row, each button named by its line and showing its state.
  constexpr Shown kLines[] = {{Line::Encounters, "ShowEncounters"},
                              {Line::Odds, "ShowOdds"},
                              {Line::Chance, "ShowChance"},
                              {Line::Method, "ShowMethod"},
                              {Line::Game, "ShowGame"},
                              {Line::Elapsed, "ShowElapsed"}};
  const float width = (kInnerWidth - theme::kGap) / 2;
  for (std::size_t index = 0; index < std::size(kLines); ++index) {
    const Shown& shown = kLines[index];
    // The remainder picks the column and the quotient the row. Here top is 640, so index 3 goes to
    // the right column of the second row, at 640 + 96 = 736.
    const float left = kInset + static_cast<float>(index % 2) * (width + theme::kGap);
    const float rowTop = top + static_cast<float>(index / 2) * (kLineButtonHeight + 8);
    // The handler copies the line value, since kLines is gone once this function returns.
    auto& button = parts::AddButton(
        body, shown.name, Layout::Box(left, rowTop, width, kLineButtonHeight),
        theme::kSurfaceRaised,
        OnPanel(root, [line = shown.line](OverlayPanelUI& panel) { panel.ChangeLine(line); }));
    engine::ui::TextStyle state = theme::Title(22);
    state.color = theme::kAccent;
    state.minFontSize = 16.0f;
    state.wrap = engine::ui::TextWrap::Wrap;
    // Stored by the line's enum value, not by its place in kLines, so the table can be reordered
    // without a button showing another line's state.
    fields.lines[static_cast<std::size_t>(shown.line)] =
        &parts::AddLabel(button.gameObject(), "Text", Layout::Fill(6), "", state);
  }
  // Bound straight to the ResourceManager and not through OnPanel, so closing works even when no
  // OverlayPanelUI was added.
  parts::AddTextButton(body, "CloseCurrentPanel",
                       Layout::Box(kInset, kCardHeight - 124, kInnerWidth, 88), theme::kAccent,
                       "Close", theme::OnAccent(32),
                       std::bind_front(&ResourceManager::CloseCurrentPanel, &managers.screens));
  OverlayManager* overlay = OverlayManager::Instance();
  OverlayStyle* style = OverlayStyle::Instance();
  // Without an overlay the card stays up with its empty labels, and the style buttons do nothing
  // because OnPanel finds no component.
  if (overlay == nullptr || style == nullptr) {
    engine::LogError("Error: the overlay panel has no overlay to show");
    return;
  }
  // Fields is passed by value, so every pointer must be filled in before this line.
  root.AddComponent<OverlayPanelUI>(*overlay, *style, fields);
}

}  // namespace glint
