#include "screens/TutorialPages.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/ui/UiObject.h"
#include "hunt/TutorialCardPlace.h"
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

// The card, in the screen's column, below the counter and the odds.
constexpr float kCardTop = 832.0f;
constexpr float kCardHeight = 288.0f;
constexpr float kButtonsTop = kCardTop + 188.0f;
constexpr float kButtonHeight = 88.0f;
// Above the PP row, which lies behind the usual place.
constexpr float kHighCardTop = 648.0f;

struct Page {
  std::string_view templateName;
  std::string_view textId;
  // The controls the page points at; empty names are unused places.
  std::array<std::string_view, 4> targets;
  float cardTop = kCardTop;
};

constexpr std::array<Page, 8> kPages = {{
    {"TutorialMethod", "Tutorial Method", {"GameModeUI"}},
    {"TutorialCounter", "Tutorial Counter", {"chain1", "chain2", "IncreaseChain", "DecreaseChain"}},
    {"TutorialTimer", "Tutorial Timer", {"HuntTime", "TimerUI"}},
    {"TutorialOdds", "Tutorial Odds", {"ChangeProbabilityView"}},
    {"TutorialCharm", "Tutorial Charm", {"ChangeShinyCharmValue"}},
    {"TutorialPP", "Tutorial PP", {"PPCard"}, kHighCardTop},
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

  parts::AddCard(root, "Card", InColumn(32, page.cardTop, 656, kCardHeight), theme::kSurface);
  parts::AddLocalisedLabel(root, "Text", InColumn(64, page.cardTop + 52, 592, 124),
                           std::string(page.textId), theme::Body(30));
  root.AddComponent<TutorialCardPlace>(page.cardTop - kCardTop);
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
  fields.controls = controls.GetComponent<engine::ui::RectTransform>();
  engine::ui::TextStyle step = theme::Caption(24);
  step.horizontal = engine::ui::HorizontalAlign::Left;
  fields.step = &parts::AddLabel(controls, "Step", InColumn(64, kCardTop + 20, 200, 32), "", step);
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
