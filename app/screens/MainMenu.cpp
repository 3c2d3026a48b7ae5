#include "screens/MainMenu.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "audio/AudioDummy.h"
#include "chains/ChainManager.h"
#include "engine/ui/Group.h"
#include "engine/ui/ReferenceCanvas.h"
#include "engine/ui/UiObject.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenNames.h"
#include "hunt/ChangeView.h"
#include "hunt/GameModeUI.h"
#include "hunt/GameUI.h"
#include "hunt/IntegerText.h"
#include "hunt/MiniMode.h"
#include "hunt/ShinyManager.h"
#include "hunt/StepSize.h"
#include "screens/CounterLimitNotice.h"
#include "screens/HuntTimeLabel.h"
#include "screens/HuntTools.h"
#include "screens/PhaseLabel.h"
#include "screens/ScreenManagers.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"
#include "screens/Toast.h"
#include "screens/TutorialPages.h"
#include "screens/WideHuntLayout.h"
#include "timer/TimerUI.h"

// The hunt screen: a header with the game and method, the counter in one of two layouts, the
// odds, the PP counter, and the way to the saved chains and to the end of the hunt.
namespace glint {

namespace {

using engine::GameObject;
using engine::ui::Layout;

constexpr float kHeaderHeight = 168.0f;
constexpr float kFooterHeight = 112.0f;
// The rows from the top: the undo buttons and the timer, the counter and its buttons, the odds,
// the hunt's running time, the hints; the tools and the PP row sit under them.
// Every control a finger taps is at least 88 canvas pixels, 44 window pixels at 360x640.
constexpr float kTopRowHeight = 88.0f;
constexpr float kCounterTop = 88.0f;
constexpr float kButtonsTop = 268.0f;
constexpr float kButtonsHeight = 136.0f;
constexpr float kOddsTop = 416.0f;
constexpr float kOddsHeight = 136.0f;
constexpr float kHuntTimeTop = 560.0f;
constexpr float kHuntTimeHeight = 32.0f;
// The PP row, at the bottom of the counters.
constexpr float kPPBottom = 16.0f;
constexpr float kPPHeight = 120.0f;
constexpr float kHintsTop = 600.0f;
constexpr float kHintHeight = 52.0f;

using parts::AddSymbolButton;

// The name of an icon button, under its icon, so that the icon needs no guessing.
void AddIconCaption(GameObject& button, const std::string& textId) {
  engine::ui::TextStyle caption = theme::Caption(18);
  caption.wrap = engine::ui::TextWrap::SingleLine;
  parts::AddLocalisedLabel(button, "Caption", Layout::BottomBand(6, 30, 4), textId, caption);
}

engine::ui::Text& AddHint(GameObject& parent, std::string name, float x) {
  auto& hint = parts::AddLabel(parent, std::move(name), Layout::Box(x, kHintsTop, 320, kHintHeight),
                               "", theme::Body(28));
  auto& pill = hint.gameObject().AddComponent<engine::ui::Image>("", theme::kSurfaceRaised);
  pill.SetCornerRadius(kHintHeight / 2);
  pill.SetRaycastTarget(engine::ui::RaycastTarget::No);
  return hint;
}

// The odds row of one layout: the button that switches the odds view, with the odds on it.
engine::ui::Text& AddOdds(GameObject& layout, std::string name, ShinyManager& hunt) {
  auto& button = parts::AddButton(layout, "ChangeProbabilityView",
                                  Layout::Box(32, kOddsTop, 520, kOddsHeight), theme::kSurface,
                                  std::bind_front(&ShinyManager::ChangeProbabilityView, &hunt));
  engine::ui::TextStyle caption = theme::Caption();
  caption.horizontal = engine::ui::HorizontalAlign::Left;
  parts::AddLocalisedLabel(button.gameObject(), "Caption", Layout::Box(24, 14, 200, 36), "Odds",
                           caption);
  engine::ui::TextStyle odds = theme::Headline(60);
  odds.wrap = engine::ui::TextWrap::SingleLine;
  return parts::AddLabel(layout, std::move(name), Layout::Box(56, kOddsTop + 50, 472, 82), "-",
                         odds);
}

constexpr const char* kToastPlace = "GameUI/ToastPlace";

// The band between the odds and the tools, over the hunt time and the hints, where a toast
// covers no control.
void AddToastPlace(GameObject& gameUI) {
  constexpr float kTop = kOddsTop + kOddsHeight + 4;
  engine::ui::AddUiObject(gameUI, "ToastPlace",
                          Layout::TopBand(kTop, kHuntToolsTop - 4 - kTop, theme::kMargin));
}

const GameObject& ToastPlace(GameObject& root) {
  const GameObject* place = root.FindChild(kToastPlace);
  return place != nullptr ? *place : root;
}

// A typed count below 0 is limited; the toast says so, as the change would otherwise pass
// unseen. One above the top is told by the counter's limit notice.
std::function<void(const std::string&)> TypedCount(GameObject& screen,
                                                   void (ShinyManager::*change)(std::string_view),
                                                   ShinyManager& hunt) {
  return [&screen, change, &hunt](const std::string& typed) {
    // Read first: the redraw that follows the change rewrites the field's text.
    const std::optional<int> value = ParseInt32(typed);
    (hunt.*change)(typed);
    if (value && *value < ShinyManager::kCounterMin)
      ShowToast(ToastPlace(*screen.parent()), CounterLimitNotice::BelowZeroTextId());
  };
}

// A tap moves the counter by the chosen step.
std::function<void()> OnSteps(void (StepSize::*operation)()) {
  return [operation] {
    if (StepSize* steps = StepSize::Instance()) (steps->*operation)();
  };
}

void AddCounterButtons(GameObject& layout, const Layout& decrease, const Layout& increase) {
  AddSymbolButton(layout, "DecreaseChain", decrease, theme::kSurfaceRaised, "\u2212",
                  theme::Headline(80), OnSteps(&StepSize::DecreaseChain));
  AddSymbolButton(layout, "IncreaseChain", increase, theme::kAccent, "+", theme::OnAccent(96),
                  OnSteps(&StepSize::IncreaseChain));
}

engine::ui::Group& AddLayout(GameObject& gameUI, std::string name) {
  return engine::ui::AddUiObject(gameUI, std::move(name), Layout::Fill())
      .AddComponent<engine::ui::Group>();
}

// Layout 1: the counter large and centred, the buttons under it.
engine::ui::Group& BuildLayout1(GameObject& gameUI, GameUI::Fields& fields, ShinyManager& hunt) {
  auto& group = AddLayout(gameUI, "cgView1");
  GameObject& layout = group.gameObject();
  // Between the undo buttons and the timer of the top row.
  parts::AddLocalisedLabel(layout, "Caption", Layout::Box(224, 22, 240, 44), "Encounters",
                           theme::Caption(28));
  fields.chain1 = &parts::AddNumberField(
      layout, "chain1", Layout::TopBand(kCounterTop, kButtonsTop - 12 - kCounterTop, 48),
      theme::Counter(170), TypedCount(gameUI, &ShinyManager::ChangeChainValue, hunt));
  AddCounterButtons(layout, Layout::Box(32, kButtonsTop, 200, kButtonsHeight),
                    Layout::Box(248, kButtonsTop, 440, kButtonsHeight));
  fields.prob1 = &AddOdds(layout, "prob1", hunt);
  fields.iv1 = &AddHint(layout, "iv1", 32);
  fields.ha1 = &AddHint(layout, "ha1", 368);
  return group;
}

// Layout 2: the counter in a card on the left, the buttons in a column on the right, for
// counting with one thumb.
engine::ui::Group& BuildLayout2(GameObject& gameUI, GameUI::Fields& fields, ShinyManager& hunt) {
  auto& group = AddLayout(gameUI, "cgView2");
  GameObject& layout = group.gameObject();
  constexpr float kBottom = kButtonsTop + kButtonsHeight;
  parts::AddCard(layout, "CounterCard", Layout::Box(32, kCounterTop, 400, kBottom - kCounterTop),
                 theme::kSurface);
  fields.gameImage =
      &parts::AddPicture(layout, "gameImage", Layout::At({0, 0}, 104, kCounterTop + 60, 96, 96));
  engine::ui::TextStyle caption = theme::Caption(28);
  caption.horizontal = engine::ui::HorizontalAlign::Left;
  parts::AddLocalisedLabel(layout, "Caption", Layout::Box(168, kCounterTop + 36, 248, 48),
                           "Encounters", caption);
  constexpr float kChain2Top = kCounterTop + 116;
  fields.chain2 = &parts::AddNumberField(
      layout, "chain2", Layout::Box(48, kChain2Top, 368, kBottom - 8 - kChain2Top),
      theme::Counter(150), TypedCount(gameUI, &ShinyManager::ChangeChainValue, hunt));
  AddCounterButtons(layout, Layout::Box(448, kBottom - 104, 240, 104),
                    Layout::Box(448, kCounterTop, 240, kBottom - 116 - kCounterTop));
  fields.prob2 = &AddOdds(layout, "prob2", hunt);
  fields.iv2 = &AddHint(layout, "iv2", 32);
  fields.ha2 = &AddHint(layout, "ha2", 368);
  return group;
}

// Shared by both layouts: the method's name on the odds row, the charm switch, the PP card.
void BuildSharedRows(GameObject& gameUI, GameUI::Fields& fields, ShinyManager& hunt) {
  engine::ui::TextStyle method = theme::Caption();
  method.horizontal = engine::ui::HorizontalAlign::Right;
  method.wrap = engine::ui::TextWrap::SingleLine;
  fields.modeText =
      &parts::AddLabel(gameUI, "modeText", Layout::Box(264, kOddsTop + 14, 264, 36), "", method);

  auto& charm = parts::AddButton(gameUI, "ChangeShinyCharmValue",
                                 Layout::Box(568, kOddsTop, 120, kOddsHeight), theme::kSurface,
                                 std::bind_front(&ShinyManager::ChangeShinyCharmValue, &hunt));
  charm.gameObject().GetComponent<AudioDummy>()->PlayOnClick(charm, "Charm");
  fields.charmButton = charm.gameObject().GetComponent<engine::ui::Image>();
  fields.charmButtonOn = theme::kAccent.WithAlpha(0.35f);
  fields.charmButtonOff = theme::kSurface;
  fields.shinyImage = &parts::AddPicture(gameUI, "shinyImage",
                                         Layout::At({0, 0}, 628, kOddsTop + 56, 80, 80), "charm");
  engine::ui::TextStyle state = theme::Caption(24);
  state.wrap = engine::ui::TextWrap::SingleLine;
  fields.charmState = &parts::AddLocalisedLabel(
      charm.gameObject(), "charmState", Layout::Box(4, kOddsHeight - 42, 112, 36), "Off", state);

  auto& card = parts::AddCard(gameUI, "PPCard", Layout::BottomBand(kPPBottom, kPPHeight, 32),
                              theme::kSurface);
  GameObject& row = card.gameObject();
  engine::ui::TextStyle label = theme::Title(32);
  parts::AddLabel(row, "Caption", Layout::Box(12, 20, 76, 80), "PP", label);
  AddSymbolButton(row, "DecreasePP", Layout::Box(92, 16, 88, 88), theme::kSurfaceRaised, "\u2212",
                  theme::Headline(56), std::bind_front(&ShinyManager::DecreasePP, &hunt));
  fields.pp = &parts::AddNumberField(row, "pp", Layout::Box(184, 16, 124, 88), theme::Headline(56),
                                     TypedCount(gameUI, &ShinyManager::ChangePPValue, hunt));
  AddSymbolButton(row, "IncreasePP", Layout::Box(312, 16, 88, 88), theme::kSurfaceRaised, "+",
                  theme::Headline(56), std::bind_front(&ShinyManager::IncreasePP, &hunt));
  parts::AddTextButton(row, "ResetPP", Layout::Box(416, 16, 224, 88), theme::kSurfaceRaised,
                       "Reset PP", theme::Title(30),
                       std::bind_front(&ShinyManager::ResetPP, &hunt));
}

// The seconds since the last count at the top right, with what they are, and the hunt's
// running time on a row of its own under the odds, as the undo buttons hold the top left.
void BuildTimer(GameObject& gameUI, ShinyManager& hunt) {
  auto& timer = engine::ui::AddUiObject(gameUI, "TimerUI", Layout::Box(472, 0, 216, kTopRowHeight));
  engine::ui::TextStyle seconds = theme::Title(30);
  seconds.color = theme::kAccent;
  seconds.horizontal = engine::ui::HorizontalAlign::Right;
  engine::ui::TextStyle caption = theme::Caption(18);
  caption.color = theme::kAccent;
  caption.horizontal = engine::ui::HorizontalAlign::Right;
  auto& secondsCaption = parts::AddLocalisedLabel(
      timer, "Caption", Layout::Box(0, 0, 150, kTopRowHeight), "Since Last Count", caption);
  timer.AddComponent<TimerUI>(
      parts::AddLabel(timer, "timer", Layout::Box(150, 4, 66, kTopRowHeight - 8), "", seconds),
      &secondsCaption.gameObject());

  engine::ui::TextStyle duration = theme::Caption(24);
  duration.horizontal = engine::ui::HorizontalAlign::Left;
  duration.wrap = engine::ui::TextWrap::SingleLine;
  auto& huntTime = parts::AddLocalisedLabel(gameUI, "HuntTime",
                                            Layout::Box(32, kHuntTimeTop, 232, kHuntTimeHeight),
                                            "Hunt Time", duration);
  huntTime.gameObject().AddComponent<HuntTimeLabel>();
  // The phase and the encounters over all phases, once a phase has ended.
  engine::ui::TextStyle phase = duration;
  phase.horizontal = engine::ui::HorizontalAlign::Right;
  phase.minFontSize = 14.0f;
  parts::AddLabel(gameUI, "PhaseText", Layout::Box(272, kHuntTimeTop, 416, kHuntTimeHeight), "",
                  phase)
      .gameObject()
      .AddComponent<PhaseLabel>(hunt);
}

// Beside the cycling buttons, one opens the list of games and one the selected game's methods,
// each level with the line of the method button that it picks.
void AddListButtons(GameObject& header, ResourceManager& screens) {
  // A finger's size each, so the two reach up to the screen's edge and a little under the
  // header.
  AddSymbolButton(header, "OpenGameList", Layout::Box(358, 4, 88, 88), theme::kSurface, "\u25BE",
                  theme::Title(36), [&screens] { screens.LoadPanel(screen::kGameListPanel); });
  AddSymbolButton(header, "OpenModeList", Layout::Box(358, 96, 88, 88), theme::kSurface, "\u25BE",
                  theme::Title(36), [&screens] { screens.LoadPanel(screen::kModeListPanel); });
}

void BuildHeader(GameObject& root, engine::ui::Group& view1, engine::ui::Group& view2,
                 ShinyManager& hunt, ResourceManager& screens) {
  auto& header = engine::ui::AddUiObject(root, "GameModeUI",
                                         parts::InColumn(Layout::TopBand(0, kHeaderHeight)));
  GameModeUI::Fields fields;
  // The icon buttons on the right are as wide as their longest translated caption needs.
  parts::AddButton(header, "ChangeNextGame", Layout::Box(32, 32, 104, 120), theme::kSurface,
                   std::bind_front(&ShinyManager::ChangeNextGame, &hunt));
  fields.gameImage = &parts::AddPicture(header, "gameImage", Layout::At({0, 0}, 84, 92, 88, 88));
  auto& method =
      parts::AddButton(header, "ChangeNextMode", Layout::Box(148, 32, 204, 120), theme::kSurface,
                       std::bind_front(&ShinyManager::ChangeNextMode, &hunt));
  engine::ui::TextStyle caption = theme::Caption();
  caption.horizontal = engine::ui::HorizontalAlign::Left;
  caption.wrap = engine::ui::TextWrap::SingleLine;
  fields.gameName =
      &parts::AddLabel(method.gameObject(), "gameName", Layout::Box(16, 14, 168, 34), "", caption);
  // A long method name shrinks, then takes a second line.
  engine::ui::TextStyle name = theme::Title(38);
  name.horizontal = engine::ui::HorizontalAlign::Left;
  name.minFontSize = 22.0f;
  fields.mode = &parts::AddLabel(header, "mode", Layout::Box(160, 82, 196, 64), "", name);
  AddListButtons(header, screens);

  auto& switcher = engine::ui::AddUiObject(header, "ChangeView", Layout::Box(454, 32, 102, 120));
  parts::AddButton(switcher, "ChangeViewUI", Layout::Fill(), theme::kSurface, [&switcher] {
    // The button is part of the switch, so the switch is there whenever it is tapped.
    switcher.GetComponent<ChangeView>()->ChangeViewUI();
  });
  auto& viewImage = parts::AddPicture(switcher, "viewImage", Layout::Centered(0, -14, 56, 56));
  AddIconCaption(switcher, "Layout Caption");
  switcher.AddComponent<ChangeView>(
      ChangeView::Fields{&viewImage, "view1", "view2", &view1, &view2});

  auto& options = parts::AddButton(header, "OpenCloseOptions", Layout::Box(564, 32, 124, 120),
                                   theme::kSurface, [] {
                                     if (GameModeUI* header = GameModeUI::Instance())
                                       header->OpenCloseOptions();
                                   });
  parts::AddLabel(options.gameObject(), "Text", Layout::TopBand(8, 76), "\u2699",
                  theme::Headline(52));
  AddIconCaption(options.gameObject(), "Options");
  header.AddComponent<GameModeUI>(fields);
}

void BuildFooter(GameObject& root, const ScreenManagers& managers) {
  auto& footer = engine::ui::AddUiObject(
      root, "Footer",
      parts::InColumn(Layout::BottomBand(theme::kMargin, kFooterHeight, theme::kMargin)));
  // Three captioned buttons, and the small counter's at the end; a long caption shrinks.
  engine::ui::TextStyle caption = theme::Title(30);
  caption.minFontSize = 20.0f;
  engine::ui::TextStyle accent = theme::OnAccent(30);
  accent.minFontSize = 20.0f;
  parts::AddTextButton(footer, "OpenChainMenu", Layout{{0, 0}, {0.33f, 1}, {0, 0}, {-6, 0}},
                       theme::kSurfaceRaised, "Saved Chains", caption,
                       [&screens = managers.screens] { screens.LoadMenu(screen::kChainMenu); });
  parts::AddTextButton(footer, "OpenHuntPanel", Layout{{0.33f, 0}, {0.55f, 1}, {6, 0}, {-6, 0}},
                       theme::kSurfaceRaised, "This Hunt", caption,
                       [&screens = managers.screens] { screens.LoadPanel(screen::kHuntPanel); });
  // At 0 there is nothing to save and the save panel stays shut: the toast says why.
  parts::AddTextButton(footer, "EndChain", Layout{{0.55f, 0}, {1, 1}, {6, 0}, {-94, 0}},
                       theme::kAccent, "End Hunt", accent, [&footer, &managers] {
                         if (managers.hunt.chain() <= 0)
                           ShowToast(ToastPlace(*footer.parent()), "Nothing To Save");
                         managers.chains.EndChain();
                       });
  parts::AddSymbolButton(footer, "MiniMode", Layout{{1, 0}, {1, 1}, {-88, 0}, {0, 0}},
                         theme::kSurfaceRaised, "\u29C9", theme::Headline(52), [] {
                           if (MiniMode* mini = MiniMode::Instance()) mini->ChangeMiniMode();
                         });
}

}  // namespace

void BuildMainMenu(GameObject& root, const ScreenManagers& managers) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  root.AddComponent<engine::ui::Image>("", theme::kBackground);

  const Layout middle{
      {0, 0}, {1, 1}, {0, kHeaderHeight}, {0, -(kFooterHeight + 2 * theme::kMargin)}};
  auto& body = engine::ui::AddUiObject(root, "GameUI", parts::InColumn(middle));
  GameUI::Fields fields;
  auto& view1 = BuildLayout1(body, fields, managers.hunt);
  auto& view2 = BuildLayout2(body, fields, managers.hunt);
  BuildSharedRows(body, fields, managers.hunt);
  BuildHuntTools(body, managers.hunt);
  BuildTimer(body, managers.hunt);
  AddToastPlace(body);
  body.AddComponent<CounterLimitNotice>(managers.hunt, ToastPlace(root));
  body.AddComponent<GameUI>(fields, managers.hunt);
  BuildHeader(root, view1, view2, managers.hunt, managers.screens);
  BuildFooter(root, managers);
  AddTutorial(root, *root.FindChild("GameModeUI"));
  root.AddComponent<WideHuntLayout>(WideHuntLayout::Fields{
      .header = root.FindChild("GameModeUI"),
      .body = &body,
      .footer = root.FindChild("Footer"),
      .headerHeight = kHeaderHeight,
      .bodyHeight =
          engine::ui::kReferenceSize.y - kHeaderHeight - kFooterHeight - 2 * theme::kMargin,
      .footerHeight = kFooterHeight + 2 * theme::kMargin,
      .cardsTop = kOddsTop,
      .cardsRaise = kOddsTop - kCounterTop});
}

}  // namespace glint
