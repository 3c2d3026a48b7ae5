#include "screens/TutorialPages.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/ui/UiObject.h"
#include "hunt/TutorialSpotlight.h"
#include "hunt/TutorialUI.h"
#include "localisation/LocalisedText.h"
#include "screens/PressableButton.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"

// Short pages, each pointing at the controls it explains: the game and method, the counter,
// the two times, the odds, the charm, PP, the layout and options, and the end of the hunt. Every
// page leaves the middle of the screen for the card with its text and the tutorial's controls.
namespace glint {

namespace {

using engine::GameObject;
using engine::ui::Layout;

// The tutorial's step and buttons stay in one place on every page, so that tapping in the same
// spot goes through the pages: between the hunt time and the PP row, which two pages point at.
// Each card ends under the buttons and reaches up as far as its page's controls leave room.
constexpr float kStepTop = 776.0f;
// The step sits at the card's right, so a low card's text has the lines beside it.
constexpr float kStepWidth = 120.0f;
constexpr float kButtonsTop = 860.0f;
constexpr float kButtonHeight = 88.0f;
constexpr float kCardBottom = kButtonsTop + kButtonHeight + 8.0f;
// Under the counter, over the odds and the hunt time.
constexpr float kHighCardTop = 584.0f;
// Under the hunt time, for the pages that point at it or at the odds: the text has one band.
constexpr float kLowCardTop = 772.0f;

struct Page {
  std::string_view templateName;
  std::string_view textId;
  // The controls the page points at; empty names are unused places.
  std::array<std::string_view, 4> targets;
  float cardTop = kHighCardTop;
};

constexpr std::array<Page, 8> kPages = {{
    {"TutorialMethod", "Tutorial Method", {"GameModeUI"}},
    {"TutorialCounter", "Tutorial Counter", {"chain1", "chain2", "IncreaseChain", "DecreaseChain"}},
    {"TutorialTimer", "Tutorial Timer", {"HuntTime", "TimerUI"}, kLowCardTop},
    {"TutorialOdds", "Tutorial Odds", {"ChangeProbabilityView"}, kLowCardTop},
    {"TutorialCharm", "Tutorial Charm", {"ChangeShinyCharmValue"}, kLowCardTop},
    {"TutorialPP", "Tutorial PP", {"PPCard"}},
    {"TutorialLayout", "Tutorial Layout", {"ChangeView", "OpenCloseOptions"}},
    {"TutorialSave", "Tutorial Save", {"EndChain"}},
}};

// A box in the screen's column, which stays centred on a window wider than a phone.
Layout InColumn(float x, float y, float width, float height) {
  return parts::InColumn(Layout::Box(x, y, width, height));
}

engine::ui::RectTransform& AddVeil(GameObject& page, std::string name, engine::ui::Color color) {
  auto& object = engine::ui::AddUiObject(page, std::move(name), Layout::Box(0, 0, 0, 0));
  object.AddComponent<engine::ui::Image>("", color);
  return *object.GetComponent<engine::ui::RectTransform>();
}

void BuildPage(GameObject& root, const Page& page) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  TutorialSpotlight::Fields fields;
  for (std::string_view target : page.targets)
    if (!target.empty()) fields.targets.emplace_back(target);
  fields.top = &AddVeil(root, "VeilTop", theme::kVeil);
  fields.bottom = &AddVeil(root, "VeilBottom", theme::kVeil);
  fields.left = &AddVeil(root, "VeilLeft", theme::kVeil);
  fields.right = &AddVeil(root, "VeilRight", theme::kVeil);
  // Lights the controls up and keeps touches off them while the page shows.
  fields.pane = &AddVeil(root, "Spotlight", theme::kAccent.WithAlpha(0.14f));
  fields.pane->gameObject().GetComponent<engine::ui::Image>()->SetCornerRadius(
      theme::kButtonRadius);
  root.AddComponent<TutorialSpotlight>(fields);

  parts::AddCard(root, "Card", InColumn(32, page.cardTop, 656, kCardBottom - page.cardTop),
                 theme::kSurface);
  // A high card has its text above the step's line; a low one beside the step, above the
  // buttons.
  const bool high = page.cardTop < kStepTop - 100.0f;
  engine::ui::TextStyle text = theme::Body(high ? 30.0f : 26.0f);
  text.minFontSize = 20.0f;
  const float textTop = high ? page.cardTop + 28.0f : page.cardTop + 2.0f;
  const float textBottom = high ? kStepTop - 4.0f : kButtonsTop - 2.0f;
  const float textWidth = high ? 592.0f : 592.0f - kStepWidth - 8.0f;
  parts::AddLocalisedLabel(root, "Text", InColumn(64, textTop, textWidth, textBottom - textTop),
                           std::string(page.textId), text);
}

}  // namespace

void AddTutorial(GameObject& huntScreen, GameObject& header) {
  auto& overlay = engine::ui::AddUiObject(huntScreen, "Tutorial", Layout::Fill());
  TutorialUI::Fields fields;
  fields.tutorialParent = &engine::ui::AddUiObject(overlay, "TutorialPages", Layout::Fill());
  fields.tutorialUI = &overlay;
  for (const Page& page : kPages) fields.tutorials.emplace_back(page.templateName);

  // Drawn after the pages, so over their cards.
  auto& controls = engine::ui::AddUiObject(overlay, "TutorialControls", Layout::Fill());
  engine::ui::TextStyle step = theme::Caption(24);
  step.horizontal = engine::ui::HorizontalAlign::Right;
  fields.step = &parts::AddLabel(controls, "Step",
                                 InColumn(656 - kStepWidth, kStepTop, kStepWidth, 28), "", step);
  fields.skip = &parts::AddPressableButton(controls, "EndTutorial",
                                           InColumn(64, kButtonsTop, 220, kButtonHeight),
                                           theme::kSurfaceRaised, "Skip", theme::Title(28),
                                           parts::OnComponent(header, &TutorialUI::EndTutorial))
                     .gameObject();
  fields.previousTutorial =
      &parts::AddPressableButton(controls, "PreviousTutoria",
                                 InColumn(300, kButtonsTop, 172, kButtonHeight),
                                 theme::kSurfaceRaised, "Previous", theme::Title(28),
                                 parts::OnComponent(header, &TutorialUI::PreviousTutoria))
           .gameObject();
  auto& next = parts::AddPressableButton(
      controls, "NextTutorial", InColumn(488, kButtonsTop, 168, kButtonHeight), theme::kAccent,
      "Next", theme::OnAccent(30), parts::OnComponent(header, &TutorialUI::NextTutorial));
  if (GameObject* caption = next.gameObject().FindChild("Text"))
    fields.nextCaption = caption->GetComponent<LocalisedText>();
  // Hidden until the tutorial decides to show itself, so it never flashes by.
  overlay.SetActive(false);
  header.AddComponent<TutorialUI>(std::move(fields));
}

void RegisterTutorialPages(engine::Engine& engine) {
  for (const Page& page : kPages)
    engine.scene().RegisterTemplate(std::string(page.templateName),
                                    [page](GameObject& root) { BuildPage(root, page); });
}

}  // namespace glint
