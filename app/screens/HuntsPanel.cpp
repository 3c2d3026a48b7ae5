/*
 * Lays out the hunts panel: a veil over the screen and on it a card with the running hunt, a
 * button for a new one, the scrolling list and a close button. Only the fixed parts are made here.
 * The summary and the rows start empty, and HuntsPanelUI fills them through the pointers gathered
 * in its Fields. The New Hunt button calls KeptHunts directly, and the panel hears of changes
 * through that object's events.
 */
#include "screens/HuntsPanel.h"

#include <functional>

#include "engine/Log.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiObject.h"
#include "frame/ResourceManager.h"
#include "kept/KeptHunts.h"
#include "screens/HuntsPanelUI.h"
#include "screens/ScreenManagers.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"

namespace glint {

namespace {
using engine::GameObject;
using engine::ui::Layout;

using parts::kCardWidth;
using parts::kInnerWidth;
using parts::kInset;
using parts::LeftAligned;
constexpr float kCardHeight = 1180.0f;
constexpr float kListTop = 360.0f;
// Four whole rows of 148 make 592, so the list runs from 360 to 952.
constexpr float kListHeight = HuntsPanelUI::kVisibleRows * HuntsPanelUI::kRowPitch;
}  // namespace

void BuildHuntsPanel(GameObject& root, const ScreenManagers& managers) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  root.AddComponent<engine::ui::Image>("", theme::kVeil);
  KeptHunts* kept = KeptHunts::Instance();
  if (kept == nullptr) {
    engine::LogError("Error: al panel de cazas le falta KeptHunts");
    return;
  }
  auto& card = parts::AddCard(root, "Card", Layout::Centered(0, 0, kCardWidth, kCardHeight),
                              theme::kSurface);
  GameObject& body = card.gameObject();
  parts::AddLocalisedLabel(body, "Title", Layout::TopBand(32, 64, kInset), "Hunts",
                           theme::Headline(48));
  HuntsPanelUI::Fields fields;
  parts::AddLocalisedLabel(body, "CurrentCaption", Layout::Box(kInset, 112, kInnerWidth, 36),
                           "Current Hunt", LeftAligned(theme::Caption(26)));
  engine::ui::TextStyle current = LeftAligned(theme::Body(28));
  current.minFontSize = 20.0f;
  // The box is 80 high because the summary gets a second line when the hunt has a target.
  fields.current =
      &parts::AddLabel(body, "CurrentHunt", Layout::Box(kInset, 152, kInnerWidth, 80), "", current);
  parts::AddTextButton(body, "NewHunt", Layout::Box(kInset, 244, kInnerWidth, 88),
                       theme::kSurfaceRaised, "New Hunt", theme::Title(30),
                       std::bind_front(&KeptHunts::NewHunt, kept));
  // A list longer than its box scrolls.
  auto& viewport = engine::ui::AddUiObject(body, "KeptHuntsScroll",
                                           Layout::Box(kInset, kListTop, kInnerWidth, kListHeight));
  viewport.AddComponent<engine::ui::Mask>();
  // Starts with no height of its own; HuntsPanelUI::Rebuild sets it from the number of rows
  // through the scroll view.
  auto& content = engine::ui::AddUiObject(viewport, "KeptHunts", Layout::TopBand(0, 0));
  fields.list = &content;
  fields.scroll = &viewport.AddComponent<engine::ui::ScrollView>(
      content.GetComponent<engine::ui::RectTransform>());
  engine::ui::TextStyle none = LeftAligned(theme::Body(26));
  none.color = theme::kTextMuted;
  // Lies on the same spot as the list, so only one of them may have something to show: Rebuild
  // activates this label just when no hunt is kept.
  fields.empty = &parts::AddLocalisedLabel(
      body, "NoKeptHunts", Layout::Box(kInset, kListTop, kInnerWidth, 80), "No Kept Hunts", none);
  // Between the list and the close button, where a removal's notice covers no control.
  constexpr float kToastTop = kListTop + kListHeight + 4;
  // The strip starts at 956 and is 1180 - 132 - 956 = 92 high, so it ends at 1048, 4 above the
  // close button at 1180 - 128 = 1052.
  fields.toastPlace = &engine::ui::AddUiObject(
      body, "ToastPlace",
      Layout::Box(kInset, kToastTop, kInnerWidth, kCardHeight - 132 - kToastTop));
  parts::AddTextButton(body, "CloseCurrentPanel",
                       Layout::Box(kInset, kCardHeight - 128, kInnerWidth, 88), theme::kAccent,
                       "Close", theme::OnAccent(32),
                       std::bind_front(&ResourceManager::CloseCurrentPanel, &managers.screens));
  // Comes last because the component copies fields: a pointer set after this line would stay null
  // in it.
  root.AddComponent<HuntsPanelUI>(fields, *kept);
}

}  // namespace glint
