/*
 * Lays out the options panel on one card: language choice, switches for sound, odds view and
 * analytics, ways to other panels, follow buttons, support details and the close button. The
 * helpers place controls at fixed offsets and record in OptionsPanelUI::Fields the labels and the
 * flag picture that the panel component works with. Those fields move into the component as the
 * last step, so whatever it needs must be recorded before then. Clicks go either to that component
 * or straight to a manager.
 */
#include "screens/OptionsPanel.h"

#include <functional>

#include <string>
#include <vector>

#include "backend/ServerManager.h"
#include "engine/ui/UiObject.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenNames.h"
#include "hunt/ShinyManager.h"
#include "localisation/LanguageManager.h"
#include "localisation/OptionsManager.h"
#include "screens/KeysCard.h"
#include "screens/KeysCardUI.h"
#include "screens/OptionsPanelUI.h"
#include "screens/ScreenManagers.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"
#include "screens/Toast.h"

namespace glint {

namespace {

using engine::GameObject;
using engine::ui::Layout;

using parts::kCardWidth;
using parts::kInnerWidth;
using parts::kInset;
constexpr float kRowButtonWidth = 184.0f;
constexpr float kButtonHeight = 88.0f;

using parts::LeftAligned;

// The flags offered are the shipped tables, in the order the language manager lists them.
std::vector<OptionsPanelUI::FlagInfo> ShippedFlags() {
  // Names that ParseDeviceLanguage does not recognise are skipped, so this list can be shorter
  // than the manager's. Without a LanguageManager it is empty.
  std::vector<OptionsPanelUI::FlagInfo> flags;
  const LanguageManager* languages = LanguageManager::Instance();
  if (languages == nullptr) return flags;
  for (const std::string& name : languages->GetLanguages())
    if (const std::optional<DeviceLanguage> language = ParseDeviceLanguage(name))
      flags.push_back({"flag_" + name, *language});
  return flags;
}

// A button whose caption is a symbol, shown as it is in every language.
void AddSymbolButton(GameObject& parent, std::string name, const Layout& layout,
                     const std::string& symbol, std::function<void()> onClick) {
  auto& button =
      parts::AddButton(parent, std::move(name), layout, theme::kSurfaceRaised, std::move(onClick));
  parts::AddLabel(button.gameObject(), "Text", Layout::Fill(12), symbol, theme::Title(40));
}

// The arrows call the panel component on root, while the caption and the flag picture are recorded
// for it. Offsets run from left to right: the plate spans 168 to 488, and the next arrow starts at
// 504, 16 further on.
void BuildLanguageRow(GameObject& root, GameObject& body, OptionsPanelUI::Fields& fields) {
  // Filled by the panel: it names the offered languages, so it wraps onto a second line.
  fields.languagesText =
      &parts::AddLabel(body, "LanguageCaption", Layout::Box(kInset, 100, kInnerWidth, 64), "",
                       LeftAligned(theme::Caption(24)));
  AddSymbolButton(body, "PreviousLanguage", Layout::Box(kInset, 168, 112, 128), "\u25C0",
                  parts::OnComponent(root, &OptionsPanelUI::PreviousLanguage));
  auto& plate =
      parts::AddCard(body, "Flag", Layout::Box(168, 168, 320, 128), theme::kSurfaceRaised);
  fields.flagImage =
      &parts::AddPicture(plate.gameObject(), "flagImage", Layout::At({0.5f, 0.0f}, 0, 48, 96, 64));
  parts::AddLocalisedLabel(plate.gameObject(), "LanguageName", Layout::Box(12, 84, 296, 36),
                           "Language Name", theme::Body(28));
  AddSymbolButton(body, "NextLanguage", Layout::Box(504, 168, 112, 128), "\u25B6",
                  parts::OnComponent(root, &OptionsPanelUI::NextLanguage));
}

// A label on the left and a button on the right that shows the state it switches.
engine::ui::Text& AddSwitchRow(GameObject& body, const std::string& name, float top,
                               const std::string& textId, std::function<void()> onClick) {
  // The row is 96 high and the button 88, so the button is lowered by 4 to sit in the middle. The
  // caption gives up the button's width plus 16, which keeps long translations away from it.
  parts::AddLocalisedLabel(body, name + "Caption",
                           Layout::Box(kInset, top, kInnerWidth - kRowButtonWidth - 16, 96), textId,
                           LeftAligned(theme::Body()));
  auto& button = parts::AddButton(
      body, name,
      Layout::Box(kCardWidth - kInset - kRowButtonWidth, top + 4, kRowButtonWidth, kButtonHeight),
      theme::kSurfaceRaised, std::move(onClick));
  // The state label starts empty; it is returned so that the caller can record it in the fields.
  engine::ui::TextStyle state = theme::Title(30);
  state.color = theme::kAccent;
  return parts::AddLabel(button.gameObject(), "Text", Layout::Fill(12), "", state);
}

// One button per account of the maker, side by side; each opens the account's page.
void BuildFollowRow(GameObject& body, OptionsPanelUI::Fields& fields) {
  parts::AddLocalisedLabel(body, "FollowCaption", Layout::Box(kInset, 752, kInnerWidth, 36),
                           "Follow Us", LeftAligned(theme::Caption(26)));
  ServerManager* server = ServerManager::Instance();
  // Leaves the caption without buttons. It also keeps an empty list away from the width below,
  // where size() - 1 would wrap around and the division would be by zero.
  if (server == nullptr || server->socialMedias().empty()) return;
  const std::vector<SocialMedia>& accounts = server->socialMedias();
  const float gap = theme::kGap;
  // The accounts share what is left after the gaps between them: with three accounts, two gaps
  // come off and the rest is split in three, so the last button ends at kInset + kInnerWidth.
  const float width = (kInnerWidth - gap * static_cast<float>(accounts.size() - 1)) /
                      static_cast<float>(accounts.size());
  for (std::size_t index = 0; index < accounts.size(); ++index) {
    const SocialMedia& account = accounts[index];
    const float left = kInset + static_cast<float>(index) * (width + gap);
    auto& slot =
        engine::ui::AddUiObject(body, account.title, Layout::Box(left, 796, width, kButtonHeight));
    // The address is copied into the callback, so a click does not depend on the server's list
    // staying unchanged.
    auto& button = parts::AddButton(slot, "OpenURL", Layout::Fill(), theme::kSurfaceRaised,
                                    [url = account.url] {
                                      if (OptionsManager* options = OptionsManager::Instance())
                                        options->OpenURL(url);
                                    });
    // The label's text is empty here, so it is stored together with the title it belongs to.
    fields.accountCaptions.emplace_back(
        &parts::AddLabel(button.gameObject(), "Text", Layout::Fill(12), "", theme::Title(28)),
        account.title);
  }
}

// The support line, then where the backup lives.
void BuildSupport(GameObject& body, OptionsPanelUI::Fields& fields) {
  parts::AddLocalisedLabel(body, "SupportCaption", Layout::Box(kInset, 1004, kInnerWidth, 56),
                           "Support ID", theme::Caption(22));
  engine::ui::TextStyle id = theme::Body(24);
  id.wrap = engine::ui::TextWrap::SingleLine;
  fields.supportIDText =
      &parts::AddLabel(body, "supportIDText", Layout::Box(kInset, 1060, kInnerWidth, 36), "", id);
  // One line, a size floor of 16 and an ellipsis keep a long text inside its box, which ends at
  // 1136, just 8 above the close button.
  engine::ui::TextStyle backup = LeftAligned(theme::Caption(22));
  backup.wrap = engine::ui::TextWrap::SingleLine;
  backup.minFontSize = 16.0f;
  backup.overflow = engine::ui::TextOverflow::Ellipsis;
  fields.backupText =
      &parts::AddLabel(body, "BackupWhere", Layout::Box(kInset, 1100, kInnerWidth, 36), "", backup);
  // Without a ServerManager, backupServer keeps its default value.
  if (const ServerManager* server = ServerManager::Instance())
    fields.backupServer = server->backupServer();
}

}  // namespace

void BuildOptionsPanel(GameObject& root, const ScreenManagers& managers) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  root.AddComponent<engine::ui::Image>("", theme::kVeil);
  auto& card =
      parts::AddCard(root, "Card", Layout::Centered(0, 0, kCardWidth, 1256), theme::kSurface);
  GameObject& body = card.gameObject();
  parts::AddLocalisedLabel(body, "Title", Layout::TopBand(36, 64, kInset), "Options",
                           theme::Headline(48));
  // A link's message shows over the title, where it hides no control.
  engine::ui::AddUiObject(body, kToastPlaceName, Layout::TopBand(8, 88, kInset));

  OptionsPanelUI::Fields fields;
  fields.flags = ShippedFlags();
  BuildLanguageRow(root, body, fields);
  // OnComponent is given root because OptionsPanelUI does not exist yet; it is added at the end of
  // this function. The three switch rows start 100 apart and are 96 high, which leaves 4 between
  // them.
  fields.fxText = &AddSwitchRow(body, "ChangeFX", 320, "Sound Effects",
                                parts::OnComponent(root, &OptionsPanelUI::ChangeFX));
  // This switch acts on ShinyManager directly instead of going through the panel component. The
  // callback holds a plain pointer, so the manager must outlive the button.
  fields.probabilityText =
      &AddSwitchRow(body, "ChangeProbabilityView", 420, "Odds View",
                    std::bind_front(&ShinyManager::ChangeProbabilityView, &managers.hunt));
  fields.analyticsText = &AddSwitchRow(body, "ChangeAnalytics", 520, "Analytics",
                                       parts::OnComponent(root, &OptionsPanelUI::ChangeAnalytics));
  // Tutorial, hunt data and keys share one row.
  const float thirdWidth = (kInnerWidth - 2 * theme::kGap) / 3;
  // Two gaps come off before the division by three, so column 2 starts after two widths and two
  // gaps and ends at kInset + kInnerWidth.
  const auto rowBox = [thirdWidth](int column) {
    return Layout::Box(kInset + column * (thirdWidth + theme::kGap), 640, thirdWidth,
                       kButtonHeight);
  };
  parts::AddTextButton(body, "Tutorial", rowBox(0), theme::kSurfaceRaised, "Tutorial",
                       theme::Title(28), parts::OnComponent(root, &OptionsPanelUI::Tutorial));
  parts::AddTextButton(body, "OpenDataPanel", rowBox(1), theme::kSurfaceRaised, "Hunt Data",
                       theme::Title(28),
                       [&screens = managers.screens] { screens.LoadPanel(screen::kDataPanel); });
  // Built before its button, whose callback keeps a reference to it. The object must therefore
  // live as long as the button and carry a KeysCardUI, which is fetched at the click.
  GameObject& keys = BuildKeysCard(root);
  parts::AddTextButton(body, "ShowKeys", rowBox(2), theme::kSurfaceRaised, "Keys", theme::Title(28),
                       [&keys] { keys.GetComponent<KeysCardUI>()->Show(); });
  BuildFollowRow(body, fields);
  // The policy's name is a single long word in some languages, so its button gets more room.
  const float rateWidth = 232.0f;
  // The policy button takes what the rate button and one gap leave over, so changing rateWidth
  // moves the border between the two and not the end of the row.
  const float policyWidth = kInnerWidth - theme::kGap - rateWidth;
  parts::AddTextButton(body, "RateApp", Layout::Box(kInset, 908, rateWidth, kButtonHeight),
                       theme::kSurfaceRaised, "Rate App", theme::Title(28),
                       std::bind_front(&ServerManager::RateApp, &managers.server));
  parts::AddTextButton(
      body, "ShowPrivacyPolicy",
      Layout::Box(kInset + rateWidth + theme::kGap, 908, policyWidth, kButtonHeight),
      theme::kSurfaceRaised, "Privacy Policy", theme::Title(28),
      std::bind_front(&ServerManager::ShowPrivacyPolicy, &managers.server));
  BuildSupport(body, fields);
  // Ends at 1232, which leaves 24 below it on the card of height 1256. Another row above means
  // moving this button and raising the card's height as well.
  parts::AddTextButton(body, "CloseCurrentPanel",
                       Layout::Box(kInset, 1144, kInnerWidth, kButtonHeight), theme::kAccent,
                       "Close", theme::OnAccent(32),
                       std::bind_front(&ResourceManager::CloseCurrentPanel, &managers.screens));
  // Moved, not copied, so fields must not be used after this. The callbacks made with OnComponent
  // above rely on this component being on root.
  root.AddComponent<OptionsPanelUI>(std::move(fields));
}

}  // namespace glint
