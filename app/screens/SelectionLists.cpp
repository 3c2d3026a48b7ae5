/*
 * Builds two pop-up lists, one of games and one of the selected game's methods, through a shared
 * layout function. The two public builders turn the hunt's data into choices, and BuildList turns
 * those into a card with a button per choice and Close below them. The data is read once while
 * building, so the marked row shows the selection at that moment.
 */
#include "screens/SelectionLists.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UiObject.h"
#include "frame/ResourceManager.h"
#include "hunt/Game.h"
#include "hunt/Mode.h"
#include "hunt/ShinyManager.h"
#include "hunt/ShownModeName.h"
#include "screens/ScreenManagers.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"

namespace glint {

namespace {

using engine::GameObject;
using engine::ui::Layout;

constexpr float kCardWidth = 560.0f;
constexpr float kInset = 40.0f;
constexpr float kListTop = 124.0f;
// A finger's 44 pixels at the smallest phone window.
constexpr float kRowHeight = 88.0f;
// A row of 88 and a gap of 12 put the tops of neighbouring rows 100 apart.
constexpr float kRowStep = kRowHeight + 12.0f;
constexpr float kCloseHeight = 88.0f;

// A choice's button is named as the games file names it, for scripts; its caption is shown.
struct Choice {
  std::string name;
  std::string caption;
  bool selected = false;
  std::function<void()> pick;
};

void BuildList(GameObject& root, const ScreenManagers& managers, const char* titleId,
               const std::vector<Choice>& choices) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  root.AddComponent<engine::ui::Image>("", theme::kVeil);
  const float listHeight = kRowStep * static_cast<float>(choices.size());
  // The card grows with the list: three choices give 124 + 300 + 88 + 80 = 592, and no choices
  // give 292.
  const float cardHeight = kListTop + listHeight + kCloseHeight + 2 * kInset;
  auto& card =
      parts::AddCard(root, "Card", Layout::Centered(0, 0, kCardWidth, cardHeight), theme::kSurface);
  GameObject& body = card.gameObject();
  parts::AddLocalisedLabel(body, "Title", Layout::TopBand(36, 64, kInset), titleId,
                           theme::Headline(44));
  ResourceManager& screens = managers.screens;
  float top = kListTop;
  for (const Choice& choice : choices) {
    engine::ui::TextStyle caption = choice.selected ? theme::OnAccent(32) : theme::Title(32);
    caption.wrap = engine::ui::TextWrap::SingleLine;
    // The handler holds its own copy of pick, because the choices vector is gone once the panel is
    // built.
    auto& button = parts::AddButton(
        body, choice.name, Layout::Box(kInset, top, kCardWidth - 2 * kInset, kRowHeight),
        choice.selected ? theme::kAccent : theme::kSurfaceRaised, [pick = choice.pick, &screens] {
          pick();
          screens.CloseCurrentPanel();
        });
    parts::AddLabel(button.gameObject(), "Text", Layout::Fill(12), choice.caption, caption);
    top += kRowStep;
  }
  // Here top is the end of the list. With three choices it is 424, so Close runs from 444 to 532
  // and leaves 60 below it.
  parts::AddTextButton(body, "CloseCurrentPanel",
                       Layout::Box(kInset, top + kInset / 2, kCardWidth - 2 * kInset, kCloseHeight),
                       theme::kSurfaceRaised, "Close", theme::Title(32),
                       std::bind_front(&ResourceManager::CloseCurrentPanel, &screens));
}

}  // namespace

void BuildGameListPanel(GameObject& root, const ScreenManagers& managers) {
  ShinyManager& hunt = managers.hunt;
  std::vector<const Game*> games = hunt.GetGames();
  // Sorts a local vector, so the manager's own order is untouched. Being stable, the sort keeps
  // games with equal gamePositionOrder in the order GetGames gave them.
  std::stable_sort(games.begin(), games.end(), [](const Game* a, const Game* b) {
    return a->gamePositionOrder < b->gamePositionOrder;
  });
  std::vector<Choice> choices;
  for (const Game* game : games)
    choices.push_back({.name = game->name,
                       .caption = game->name,
                       .selected = game == hunt.game(),
                       .pick = [&hunt, id = game->gameID] { hunt.ChangeGame(id); }});
  BuildList(root, managers, "Pick Game", choices);
}

void BuildModeListPanel(GameObject& root, const ScreenManagers& managers) {
  ShinyManager& hunt = managers.hunt;
  std::vector<Choice> choices;
  // Without a selected game the list stays empty and the panel shows its title and Close. The
  // modes keep their order, since a row's index is what ChangeMode receives and what modeSelected
  // is compared with.
  if (const Game* game = hunt.game())
    for (std::size_t index = 0; index < game->modes.size(); ++index)
      choices.push_back({.name = game->modes[index]->name(),
                         .caption = ShownModeName(game->modes[index]),
                         .selected = static_cast<int>(index) == hunt.modeSelected(),
                         .pick = [&hunt, index] { hunt.ChangeMode(static_cast<int>(index)); }});
  BuildList(root, managers, "Pick Method", choices);
}

}  // namespace glint
