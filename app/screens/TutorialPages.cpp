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

// The card, in the screen's column; no control a page points at lies behind it.
constexpr float kCardTop = 832.0f;
constexpr float kCardHeight = 288.0f;
constexpr float kButtonsTop = kCardTop + 188.0f;
constexpr float kButtonHeight = 88.0f;

struct Page {
  std::string_view templateName;
  std::string_view textId;
  // The controls the page points at; empty names are unused places.
  std::array<std::string_view, 4> targets;
};

constexpr std::array<Page, 8> kPages = {{
    {"TutorialMethod", "Tutorial Method", {"GameModeUI"}},
    {"TutorialCounter", "Tutorial Counter", {"chain1", "chain2", "IncreaseChain", "DecreaseChain"}},
    {"TutorialTimer", "Tutorial Timer", {"HuntTime", "TimerUI"}},
    {"TutorialOdds", "Tutorial Odds", {"ChangeProbabilityView"}},
    {"TutorialCharm", "Tutorial Charm", {"ChangeShinyCharmValue"}},
    // The PP card lies behind the page's card: the text says where it is.
    {"TutorialPP", "Tutorial PP", {}},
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

  parts::AddCard(root, "Card", InColumn(32, kCardTop, 656, kCardHeight), theme::kSurface);
  parts::AddLocalisedLabel(root, "Text", InColumn(64, kCardTop + 52, 592, 124),
                           std::string(page.textId), theme::Body(30));
}

// Calls the tutorial's operation on the header that hosts it.
std::function<void()> OnTutorial(GameObject& header, void (TutorialUI::*operation)()) {
  return [&header, operation] {
    if (TutorialUI* tutorial = header.GetComponent<TutorialUI>()) (tutorial->*operation)();
  };
}

}  // namespace

void AddTutorial(GameObject& huntScreen, GameObject& header) {
  auto& overlay = engine::ui::AddUiObject(huntScreen, "Tutorial", Layout::Fill());
  TutorialUI::Fields fields;
  fields.tutorialParent = &engine::ui::AddUiObject(overlay, "TutorialPages", Layout::Fill());
  fields.tutorialUI = &overlay;
  for (const Page& page : kPages) fields.tutorials.emplace_back(page.templateName);

  engine::ui::TextStyle step = theme::Caption(24);
  step.horizontal = engine::ui::HorizontalAlign::Left;
  fields.step = &parts::AddLabel(overlay, "Step", InColumn(64, kCardTop + 20, 200, 32), "", step);
  fields.skip = &parts::AddPressableButton(overlay, "EndTutorial",
                                           InColumn(64, kButtonsTop, 220, kButtonHeight),
                                           theme::kSurfaceRaised, "Skip", theme::Title(28),
                                           OnTutorial(header, &TutorialUI::EndTutorial))
                     .gameObject();
  fields.previousTutorial =
      &parts::AddPressableButton(overlay, "PreviousTutoria",
                                 InColumn(300, kButtonsTop, 172, kButtonHeight),
                                 theme::kSurfaceRaised, "Previous", theme::Title(28),
                                 OnTutorial(header, &TutorialUI::PreviousTutoria))
           .gameObject();
  auto& next = parts::AddPressableButton(
      overlay, "NextTutorial", InColumn(488, kButtonsTop, 168, kButtonHeight), theme::kAccent,
      "Next", theme::OnAccent(30), OnTutorial(header, &TutorialUI::NextTutorial));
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
