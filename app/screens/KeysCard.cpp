/*
 * Builds the keys card as a veil over the given panel, with a row per key action, the path of the
 * keys file, the global keys switch and a close button. The labels whose text can change start
 * empty and go to a KeysCardUI on the veil. Its Show fills them and makes the veil visible, and
 * its Hide takes the veil away again, so the veil returned here stands for the whole card.
 */
#include "screens/KeysCard.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiObject.h"
#include "frame/ClosedByBackKey.h"
#include "screens/KeysCardUI.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"

namespace glint {

namespace {

using engine::GameObject;
using engine::ui::Layout;

using parts::kCardWidth;
using parts::kInnerWidth;
using parts::kInset;
constexpr float kActionWidth = 240.0f;
constexpr float kRowsTop = 128.0f;
constexpr float kRowHeight = 72.0f;

struct RowText {
  const char* name;
  const char* textId;
  KeyAction action;
};

// Each entry fills the KeysCardUI row of the same index. That array holds five, so another action
// here needs a larger array there, or the loop below would write past its end.
constexpr RowText kRows[] = {
    {"KeyCountUp", "Key Count Up", KeyAction::CountUp},
    {"KeyCountDown", "Key Count Down", KeyAction::CountDown},
    {"KeyUndo", "Key Undo", KeyAction::Undo},
    {"KeyRedo", "Key Redo", KeyAction::Redo},
    {"KeyNextHunt", "Key Next Hunt", KeyAction::NextHunt},
};

using parts::LeftAligned;

}  // namespace

GameObject& BuildKeysCard(GameObject& panel) {
  auto& veil = engine::ui::AddUiObject(panel, "KeysCard", Layout::Fill());
  veil.AddComponent<engine::ui::Image>("", theme::kVeil);
  auto& card =
      parts::AddCard(veil, "Card", Layout::Centered(0, 0, kCardWidth, 952), theme::kSurface);
  GameObject& body = card.gameObject();
  parts::AddLocalisedLabel(body, "Title", Layout::TopBand(36, 64, kInset), "Keys",
                           theme::Headline(48));
  KeysCardUI::Fields fields;
  engine::ui::TextStyle keys = LeftAligned(theme::Title(30));
  keys.color = theme::kAccent;
  keys.minFontSize = 20.0f;
  for (std::size_t index = 0; index < std::size(kRows); ++index) {
    const RowText& row = kRows[index];
    const float top = kRowsTop + static_cast<float>(index) * kRowHeight;
    // The caption's object is named after the row with "Caption" added, such as KeyUndoCaption;
    // the label that lists the keys has the plain name, KeyUndo.
    parts::AddLocalisedLabel(body, std::string(row.name) + "Caption",
                             Layout::Box(kInset, top, kActionWidth, kRowHeight), row.textId,
                             LeftAligned(theme::Body(28)));
    fields.rows[index] = {row.action,
                          &parts::AddLabel(body, row.name,
                                           Layout::Box(kInset + kActionWidth, top,
                                                       kInnerWidth - kActionWidth, kRowHeight),
                                           "", keys)};
  }
  // The five rows end at 128 + 5 * 72 = 488, which puts this part at 512, the path at 556 to 652
  // and the switch at 660 to 748. The close button is fixed at 832, so one more row would still
  // fit above it but not two.
  const float fileTop = kRowsTop + static_cast<float>(std::size(kRows)) * kRowHeight + 24;
  parts::AddLocalisedLabel(body, "KeysFileCaption", Layout::Box(kInset, fileTop, kInnerWidth, 40),
                           "Keys File", LeftAligned(theme::Caption(26)));
  engine::ui::TextStyle file = LeftAligned(theme::Body(24));
  file.minFontSize = 16.0f;
  fields.file = &parts::AddLabel(body, "KeysFile",
                                 Layout::Box(kInset, fileTop + 44, kInnerWidth, 96), "", file);
  constexpr float kSwitchWidth = 184.0f;
  const float switchTop = fileTop + 148;
  parts::AddLocalisedLabel(body, "GlobalKeysCaption",
                           Layout::Box(kInset, switchTop, kInnerWidth - kSwitchWidth - 16, 88),
                           "Global Keys", LeftAligned(theme::Body(28)));
  // The component joins the veil only further down, so the handler looks it up when tapped instead
  // of capturing it.
  auto& globalKeys = parts::AddButton(
      body, "GlobalKeys",
      Layout::Box(kCardWidth - kInset - kSwitchWidth, switchTop, kSwitchWidth, 88),
      theme::kSurfaceRaised, [&veil] { veil.GetComponent<KeysCardUI>()->ChangeGlobalKeys(); });
  engine::ui::TextStyle state = theme::Title(26);
  state.color = theme::kAccent;
  state.minFontSize = 18.0f;
  fields.globalKeys = &parts::AddLabel(globalKeys.gameObject(), "Text", Layout::Fill(8), "", state);
  auto& ui = veil.AddComponent<KeysCardUI>(fields);
  // One handler serves the button and the back key, so both close the card alike. It refers to the
  // component by reference, which holds because all three live on or under the same veil.
  const auto hide = [&ui] { ui.Hide(); };
  parts::AddTextButton(body, "HideKeys", Layout::Box(kInset, 832, kInnerWidth, 88), theme::kAccent,
                       "Close", theme::OnAccent(32), hide);
  veil.AddComponent<ClosedByBackKey>(hide);
  // Hidden once everything is in place; Show refreshes the labels before it activates the veil
  // again.
  veil.SetActive(false);
  return veil;
}

}  // namespace glint
