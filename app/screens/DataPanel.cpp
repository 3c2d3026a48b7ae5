/*
 * Builds the object tree of the hunt-data panel: a veil and a centred card with the overlay
 * switch, the archive path and its file buttons, a status text, a confirm row and the ways to
 * other panels. Helpers place their controls at fixed heights on the card, and some return a part
 * that goes into the fields handed to DataPanelUI. Presses on the data controls go to DataPanelUI
 * on the root, while opening other panels and closing this one go straight to the ResourceManager.
 */
#include "screens/DataPanel.h"

#include <functional>

#include "engine/ui/UiObject.h"
#include "frame/ClosedByBackKey.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenNames.h"
#include "screens/DataPanelUI.h"
#include "screens/ScreenManagers.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"
#include "ui/InputFieldSelect.h"

namespace glint {

namespace {

using engine::GameObject;
using engine::ui::Layout;

using parts::kCardWidth;
using parts::kInnerWidth;
using parts::kInset;
// The close button is placed from this height, at 1216 - 124 = 1092, and the overlay style button
// above it ends at 1064 plus one gap. A lower card or a gap above 28 would make the two overlap.
constexpr float kCardHeight = 1216.0f;
constexpr float kButtonHeight = 88.0f;
constexpr float kSwitchWidth = 184.0f;

using parts::LeftAligned;

// Returns the button's own label, created empty, so that the component can write the switch's
// state into it.
engine::ui::Text& AddOverlaySwitch(GameObject& root, GameObject& body) {
  parts::AddLocalisedLabel(body, "ChangeOverlayCaption",
                           Layout::Box(kInset, 124, kInnerWidth - kSwitchWidth - 16, 96),
                           "Stream Overlay", LeftAligned(theme::Body()));
  auto& button = parts::AddButton(
      body, "ChangeOverlay",
      Layout::Box(kCardWidth - kInset - kSwitchWidth, 128, kSwitchWidth, kButtonHeight),
      theme::kSurfaceRaised, parts::OnComponent(root, &DataPanelUI::ChangeOverlay));
  engine::ui::TextStyle state = theme::Title(30);
  state.color = theme::kAccent;
  return parts::AddLabel(button.gameObject(), "Text", Layout::Fill(12), "", state);
}

// The card is only the backdrop; the field lies on a child inset by 20 at either side, which keeps
// the typed path off the card's edges.
engine::ui::InputField& AddPathField(GameObject& body) {
  parts::AddLocalisedLabel(body, "ArchiveCaption", Layout::Box(kInset, 240, kInnerWidth, 36),
                           "Archive File", LeftAligned(theme::Caption(26)));
  auto& box = parts::AddCard(body, "PathBox", Layout::Box(kInset, 284, kInnerWidth, kButtonHeight),
                             theme::kSurfaceRaised);
  auto& fieldObject = engine::ui::AddUiObject(box.gameObject(), "ArchivePath",
                                              Layout{{0, 0}, {1, 1}, {20, 0}, {-20, 0}});
  engine::ui::TextStyle typed = LeftAligned(theme::Typed(theme::Body(26)));
  typed.wrap = engine::ui::TextWrap::SingleLine;
  fieldObject.AddComponent<engine::ui::Text>("", typed);
  return fieldObject.AddComponent<InputFieldSelect>(engine::ui::ContentType::Standard);
}

void AddFileButtons(GameObject& root, GameObject& body) {
  // Three columns and the two gaps between them fill the inner width: for 600 with a gap of 12,
  // each is 192 wide and they start at 0, 204 and 408.
  const float width = (kInnerWidth - 2 * theme::kGap) / 3;
  const char* names[] = {"ExportArchive", "ExportCsv", "ImportArchive"};
  const char* captions[] = {"Export", "Export CSV", "Import"};
  // The three arrays are matched by index, so a button's name, caption and operation must stay at
  // the same position, and the loop's count must follow their length.
  void (DataPanelUI::*operations[])() = {&DataPanelUI::ExportArchive, &DataPanelUI::ExportCsv,
                                         &DataPanelUI::ImportArchive};
  for (int index = 0; index < 3; ++index)
    parts::AddTextButton(body, names[index],
                         Layout::Box(kInset + static_cast<float>(index) * (width + theme::kGap),
                                     392, width, kButtonHeight),
                         theme::kSurfaceRaised, captions[index], theme::Title(26),
                         parts::OnComponent(root, operations[index]));
}

GameObject& AddConfirmRow(GameObject& root, GameObject& body) {
  auto& row = engine::ui::AddUiObject(body, "ConfirmRow",
                                      Layout::Box(kInset, 780, kInnerWidth, kButtonHeight));
  // Positions here are relative to the row, so the first button starts at 0 without the card's
  // inset. For an inner width of 600 and a gap of 12, each half is 294 and the second starts at
  // 306.
  const float half = (kInnerWidth - theme::kGap) / 2;
  parts::AddTextButton(row, "CancelImport", Layout::Box(0, 0, half, kButtonHeight),
                       theme::kSurfaceRaised, "Cancel", theme::Title(28),
                       parts::OnComponent(root, &DataPanelUI::CancelImport));
  parts::AddTextButton(
      row, "ConfirmImport", Layout::Box(half + theme::kGap, 0, half, kButtonHeight), theme::kAccent,
      "Add", theme::OnAccent(28), parts::OnComponent(root, &DataPanelUI::ConfirmImport));
  // Shown while an import waits: the back key drops it and leaves the panel open.
  row.AddComponent<ClosedByBackKey>(parts::OnComponent(root, &DataPanelUI::CancelImport));
  return row;
}

// The panels reached from this one: two side by side, the overlay's style under them.
void AddPanelButtons(GameObject& body, ResourceManager& screens) {
  const float half = (kInnerWidth - theme::kGap) / 2;
  // Each handler keeps a reference to the ResourceManager and the bare pointer to the panel's
  // name, so both must outlive the button.
  const auto open = [&screens](const char* panel) {
    return [&screens, panel] { screens.LoadPanel(panel); };
  };
  parts::AddTextButton(body, "OpenStatistics", Layout::Box(kInset, 888, half, kButtonHeight),
                       theme::kSurfaceRaised, "Statistics", theme::Title(30),
                       open(screen::kStatsPanel));
  parts::AddTextButton(
      body, "OpenBackups", Layout::Box(kInset + half + theme::kGap, 888, half, kButtonHeight),
      theme::kSurfaceRaised, "Backups", theme::Title(30), open(screen::kBackupsPanel));
  parts::AddTextButton(
      body, "OpenOverlayPanel",
      Layout::Box(kInset, 888 + kButtonHeight + theme::kGap, kInnerWidth, kButtonHeight),
      theme::kSurfaceRaised, "Overlay Style", theme::Title(30), open(screen::kOverlayPanel));
}

}  // namespace

// Of the managers only screens is used, and the handlers hold on to it after this returns, so it
// must live as long as the panel.
void BuildDataPanel(GameObject& root, const ScreenManagers& managers) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  root.AddComponent<engine::ui::Image>("", theme::kVeil);
  auto& card = parts::AddCard(root, "Card", Layout::Centered(0, 0, kCardWidth, kCardHeight),
                              theme::kSurface);
  GameObject& body = card.gameObject();
  parts::AddLocalisedLabel(body, "Title", Layout::TopBand(36, 64, kInset), "Hunt Data",
                           theme::Headline(48));

  DataPanelUI::Fields fields;
  fields.overlayText = &AddOverlaySwitch(root, body);
  fields.pathField = &AddPathField(body);
  AddFileButtons(root, body);
  // Typed, since it names chains as they were typed, tags and all.
  engine::ui::TextStyle status = LeftAligned(theme::Typed(theme::Body(26)));
  // The text starts at the top of its band, right under the file buttons; the band ends at 760, 20
  // above the confirm row.
  status.vertical = engine::ui::VerticalAlign::Top;
  fields.statusText = &parts::AddLabel(body, "ArchiveStatus",
                                       Layout::Box(kInset, 500, kInnerWidth, 260), "", status);
  fields.confirmRow = &AddConfirmRow(root, body);
  AddPanelButtons(body, managers.screens);
  parts::AddTextButton(body, "CloseCurrentPanel",
                       Layout::Box(kInset, kCardHeight - 124, kInnerWidth, kButtonHeight),
                       theme::kAccent, "Close", theme::OnAccent(32),
                       std::bind_front(&ResourceManager::CloseCurrentPanel, &managers.screens));
  // Added last, since its fields point at parts built above. The handlers were therefore wired to
  // the root and a member function, as no component existed yet to bind.
  root.AddComponent<DataPanelUI>(fields);
}

}  // namespace glint
