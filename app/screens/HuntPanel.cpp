/*
 * Lays out the panel for the running hunt and wires its controls to the managers. BuildHuntPanel
 * makes the card, then passes one HuntPanelUI::Fields through the section builders, which store
 * pointers to the widgets they create. The finished set goes to the HuntPanelUI component, added
 * last, which keeps those widgets up to date. Typed values and switches go straight to the hunt,
 * timer or limit manager; only the new phase button goes through HuntPanelUI. Sections sit at
 * fixed heights on the card, so making one taller means moving those below it.
 */
#include "screens/HuntPanel.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/ui/UiObject.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenNames.h"
#include "hunt/CounterLimit.h"
#include "hunt/ShinyManager.h"
#include "screens/Bindings.h"
#include "screens/HuntPanelUI.h"
#include "screens/ScreenManagers.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"
#include "timer/TimeManager.h"
#include "ui/InputFieldSelect.h"

namespace glint {

namespace {

using engine::GameObject;
using engine::ui::Layout;

using parts::kCardWidth;
using parts::kInnerWidth;
using parts::kInset;
using parts::LeftAligned;
// The last row starts at 1000 and is 88 high, so it ends at 1088 and leaves 40 below it. A further
// row needs a taller card.
constexpr float kCardHeight = 1128.0f;
// A finger's 44 pixels at 360x640, for the fields and the switches alike.
constexpr float kFieldHeight = 88.0f;
// Also subtracted from the width of whatever stands to the left of a switch, together with a gap
// of 16.
constexpr float kSwitchWidth = 184.0f;
// A target's name fits one line; notes may take several.
constexpr int kTargetLimit = 40;
constexpr int kNotesLimit = 400;
constexpr int kPhaseNameLimit = 24;

// Captions are 36 high and their fields start 40 below the caption's top, which leaves 4 between
// them: the target's caption at 112 ends at 148 and its field begins at 152.
void AddCaption(GameObject& body, std::string name, float top, const std::string& textId) {
  parts::AddLocalisedLabel(body, std::move(name), Layout::Box(kInset, top, kInnerWidth, 36), textId,
                           LeftAligned(theme::Caption(26)));
}

// A typed field in a raised box; a confirmed edit goes to `onEndEdit`.
engine::ui::InputField& AddField(GameObject& body, std::string name, const Layout& box,
                                 engine::ui::ContentType type, int limit, bool lines,
                                 std::function<void(const std::string&)> onEndEdit) {
  // The box takes its name from `name`, so it must be made before the next statement moves the
  // string away.
  auto& frame = parts::AddCard(body, name + "Box", box, theme::kSurfaceRaised);
  // Stretched over the whole box but 20 in at the left and right, so typed text keeps clear of the
  // edges.
  auto& fieldObject = engine::ui::AddUiObject(frame.gameObject(), std::move(name),
                                              Layout{{0, 0}, {1, 1}, {20, 0}, {-20, 0}});
  engine::ui::TextStyle typed = LeftAligned(theme::Typed(theme::Body(28)));
  // Notes wrap and start at the top of their box. Other fields stay on one line, where long text
  // can shrink down to the minimum size set below.
  typed.wrap = lines ? engine::ui::TextWrap::Wrap : engine::ui::TextWrap::SingleLine;
  if (lines) typed.vertical = engine::ui::VerticalAlign::Top;
  typed.minFontSize = 20.0f;
  fieldObject.AddComponent<engine::ui::Text>("", typed);
  // The subscription to onEndEdit is kept by a Bindings component on the same object, so handler
  // and field share one lifetime. A null handler is allowed and subscribes nothing.
  auto& field = fieldObject.AddComponent<InputFieldSelect>(type, limit);
  if (onEndEdit)
    fieldObject.AddComponent<Bindings>().Keep(field.onEndEdit.Subscribe(std::move(onEndEdit)));
  return field;
}

// The label starts empty and is returned so that HuntPanelUI can write the current state into it;
// a fixed caption would not follow the manager.
engine::ui::Text& AddStateButton(GameObject& body, std::string name, const Layout& layout,
                                 std::function<void()> onClick) {
  auto& button =
      parts::AddButton(body, std::move(name), layout, theme::kSurfaceRaised, std::move(onClick));
  engine::ui::TextStyle state = theme::Title(28);
  state.color = theme::kAccent;
  return parts::AddLabel(button.gameObject(), "Text", Layout::Fill(12), "", state);
}

// The handlers here hold `hunt` by reference, so the manager has to outlive the panel.
void BuildAbout(GameObject& body, HuntPanelUI::Fields& fields, ShinyManager& hunt) {
  AddCaption(body, "TargetCaption", 112, "Target");
  fields.targetName =
      &AddField(body, "TargetName", Layout::Box(kInset, 152, kInnerWidth, kFieldHeight),
                engine::ui::ContentType::Standard, kTargetLimit, false,
                [&hunt](const std::string& typed) { hunt.SetTargetName(typed); });
  AddCaption(body, "NotesCaption", 248, "Notes");
  fields.huntNotes = &AddField(body, "HuntNotes", Layout::Box(kInset, 288, kInnerWidth, 160),
                               engine::ui::ContentType::Standard, kNotesLimit, true,
                               [&hunt](const std::string& typed) { hunt.SetHuntNotes(typed); });
}

void BuildPhases(GameObject& root, GameObject& body, HuntPanelUI::Fields& fields) {
  engine::ui::TextStyle phase = LeftAligned(theme::Title(30));
  phase.wrap = engine::ui::TextWrap::SingleLine;
  phase.minFontSize = 22.0f;
  fields.phaseText =
      &parts::AddLabel(body, "PhaseText", Layout::Box(kInset, 468, kInnerWidth, 40), "", phase);
  constexpr float kButtonWidth = 232.0f;
  // No handler on this field: the name is not saved when the edit ends but read by
  // HuntPanelUI::AddPhase when the button is pressed.
  fields.phaseName = &AddField(
      body, "PhaseName", Layout::Box(kInset, 516, kInnerWidth - kButtonWidth - 16, kFieldHeight),
      engine::ui::ContentType::Standard, kPhaseNameLimit, false, nullptr);
  // HuntPanelUI is not on `root` yet at this point, as BuildHuntPanel adds it last. The button is
  // therefore given the object and the method, not a component.
  parts::AddTextButton(
      body, "AddPhase",
      Layout::Box(kCardWidth - kInset - kButtonWidth, 516, kButtonWidth, kFieldHeight),
      theme::kSurfaceRaised, "New Phase", theme::Title(28),
      parts::OnComponent(root, &HuntPanelUI::AddPhase));
}

void BuildClock(GameObject& body, HuntPanelUI::Fields& fields, TimeManager& timer) {
  AddCaption(body, "TimeCaption", 616, "Hunt Time Caption");
  // The field gets what the switch and a gap of 16 leave of the inner width; the switch then ends
  // at the card's right inset.
  const float fieldWidth = kInnerWidth - kSwitchWidth - 16;
  fields.editTime = &AddField(body, "EditTime", Layout::Box(kInset, 656, fieldWidth, kFieldHeight),
                              engine::ui::ContentType::Standard, 16, false,
                              [&timer](const std::string& typed) { timer.EditTime(typed); });
  fields.pauseText = &AddStateButton(
      body, "PauseTimer",
      Layout::Box(kCardWidth - kInset - kSwitchWidth, 656, kSwitchWidth, kFieldHeight),
      [&timer] { timer.PauseTimer(); });
}

void BuildCustomOdds(GameObject& body, HuntPanelUI::Fields& fields, ShinyManager& hunt) {
  AddCaption(body, "CustomCaption", 752, "Custom Odds Caption");
  // Each half loses a part to its neighbour. On the left the "1/" takes 48, so the odds field is
  // half - 48 wide; on the right the caption is half - 136, leaving 8 and then the 128 wide field
  // for the rolls.
  const float half = (kInnerWidth - theme::kGap) / 2;
  // Two lines where the words are long.
  engine::ui::TextStyle label = LeftAligned(theme::Body(24));
  label.minFontSize = 16.0f;
  parts::AddLabel(body, "OneIn", Layout::Box(kInset, 792, 48, kFieldHeight), "1/",
                  theme::Title(30));
  // At most nine characters, so the largest number that can be typed is 999,999,999, which still
  // fits a 32-bit int.
  fields.customOdds =
      &AddField(body, "CustomOdds", Layout::Box(kInset + 48, 792, half - 48, kFieldHeight),
                engine::ui::ContentType::IntegerNumber, 9, false,
                [&hunt](const std::string& typed) { hunt.ChangeCustomOdds(typed); });
  parts::AddLocalisedLabel(body, "CharmRollsCaption",
                           Layout::Box(kInset + half + theme::kGap, 792, half - 136, kFieldHeight),
                           "Charm Rolls", label);
  fields.customCharmRolls = &AddField(
      body, "CustomCharmRolls", Layout::Box(kCardWidth - kInset - 128, 792, 128, kFieldHeight),
      engine::ui::ContentType::IntegerNumber, 4, false,
      [&hunt](const std::string& typed) { hunt.ChangeCustomCharmRolls(typed); });
}

// The caption is 88 high like the switch beside it, so the two share one row from 892 to 980, 20
// above the closing buttons.
void BuildLimitSwitch(GameObject& body, HuntPanelUI::Fields& fields, CounterLimit& limit) {
  parts::AddLocalisedLabel(body, "CountPastLimitCaption",
                           Layout::Box(kInset, 892, kInnerWidth - kSwitchWidth - 16, 88),
                           "Count Past Limit", LeftAligned(theme::Body()));
  fields.countPastLimitText = &AddStateButton(
      body, "CountPastLimit",
      Layout::Box(kCardWidth - kInset - kSwitchWidth, 892, kSwitchWidth, kFieldHeight),
      [&limit] { limit.ChangeCountPastLimit(); });
}

}  // namespace

void BuildHuntPanel(GameObject& root, const ScreenManagers& managers) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  root.AddComponent<engine::ui::Image>("", theme::kVeil);
  // Both are checked before any section is built, because the builders' handlers keep references
  // to them. The hunt and the screens come in through `managers` instead.
  TimeManager* timer = TimeManager::Instance();
  CounterLimit* limit = CounterLimit::Instance();
  if (timer == nullptr || limit == nullptr) {
    engine::LogError("Error: al panel de la caza le falta TimeManager o CounterLimit");
    return;
  }
  auto& card = parts::AddCard(root, "Card", Layout::Centered(0, 0, kCardWidth, kCardHeight),
                              theme::kSurface);
  GameObject& body = card.gameObject();
  parts::AddLocalisedLabel(body, "Title", Layout::TopBand(32, 64, kInset), "This Hunt",
                           theme::Headline(48));
  // Must be filled completely before the last line, since HuntPanelUI takes its own copy and would
  // not see a pointer set later.
  HuntPanelUI::Fields fields;
  BuildAbout(body, fields, managers.hunt);
  BuildPhases(root, body, fields);
  BuildClock(body, fields, *timer);
  BuildCustomOdds(body, fields, managers.hunt);
  BuildLimitSwitch(body, fields, *limit);
  // Two equal buttons with theme::kGap between them, the second starting at kInset + half +
  // theme::kGap.
  const float half = (kInnerWidth - theme::kGap) / 2;
  // The capture refers to the screens object itself and not to `managers`, which is only a
  // parameter of this function.
  parts::AddTextButton(body, "OpenHunts", Layout::Box(kInset, 1000, half, 88),
                       theme::kSurfaceRaised, "Hunts", theme::Title(30),
                       [&screens = managers.screens] { screens.LoadPanel(screen::kHuntsPanel); });
  parts::AddTextButton(body, "CloseCurrentPanel",
                       Layout::Box(kInset + half + theme::kGap, 1000, half, 88), theme::kAccent,
                       "Close", theme::OnAccent(32),
                       std::bind_front(&ResourceManager::CloseCurrentPanel, &managers.screens));
  root.AddComponent<HuntPanelUI>(fields, managers.hunt, *timer, *limit);
}

}  // namespace glint
