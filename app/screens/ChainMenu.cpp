#include "screens/ChainMenu.h"

#include "chains/ChainManager.h"
#include "chains/ChainMenuUI.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollIndicator.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiObject.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenNames.h"
#include "localisation/LocalisedText.h"
#include "screens/Bindings.h"
#include "screens/ChainRow.h"
#include "screens/PressableButton.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"
#include "screens/Toast.h"

namespace glint {

namespace {

using engine::GameObject;
using engine::ui::Layout;

constexpr float kHeaderHeight = 200.0f;
// Under the title, between the back button and the delete-mode toggle: the hint's place.
const Layout kToastPlace = Layout::Box(144, 96, 384, 104);

void BuildHeader(GameObject& column, ChainMenuUI::Fields& fields) {
  auto& back =
      parts::AddButton(column, "OpenMainMenu", Layout::Box(32, 48, 96, 104), theme::kSurface, [] {
        if (ResourceManager* screens = ResourceManager::Instance())
          screens->LoadMenu(screen::kMainMenu);
      });
  parts::AddLabel(back.gameObject(), "Text", Layout::Fill(), "\u2190", theme::Headline(52));

  engine::ui::TextStyle title = theme::Headline(46);
  title.horizontal = engine::ui::HorizontalAlign::Left;
  title.wrap = engine::ui::TextWrap::SingleLine;
  parts::AddLocalisedLabel(column, "Title", Layout::Box(152, 36, 368, 58), "Chains Title", title);
  engine::ui::TextStyle hint = theme::Caption(24);
  hint.horizontal = engine::ui::HorizontalAlign::Left;
  hint.vertical = engine::ui::VerticalAlign::Top;
  // Where the toast of a removal shows, under the title it leaves in view.
  parts::AddLocalisedLabel(column, "Hint", Layout::Box(152, 96, 368, 84), "Chains Hint", hint);

  // A light chip in delete mode, a dim one otherwise.
  engine::ui::TextStyle caption = theme::OnAccent(28);
  auto& deleteMode = parts::AddPressableButton(
      column, "ChangeDeleteMode", Layout::Box(536, 56, 152, 88), engine::ui::Color::White(),
      "Delete Mode", caption, parts::OnComponent(column, &ChainMenuUI::ChangeDeleteMode));
  fields.deleteButton = deleteMode.gameObject().GetComponent<engine::ui::Image>();
  if (GameObject* caption = deleteMode.gameObject().FindChild("Text"))
    fields.deleteCaption = caption->GetComponent<LocalisedText>();
}

void BuildList(GameObject& column, ChainMenuUI::Fields& fields) {
  auto& viewport = engine::ui::AddUiObject(column, kChainScrollName,
                                           Layout{{0, 0}, {1, 1}, {0, kHeaderHeight}, {0, 0}});
  viewport.AddComponent<engine::ui::Mask>();
  auto& content = engine::ui::AddUiObject(viewport, "chainsParent", Layout::TopBand(0, 0));
  fields.chainsParent = &content;
  fields.scroll = &viewport.AddComponent<engine::ui::ScrollView>(
      content.GetComponent<engine::ui::RectTransform>());

  // In the margin right of the rows, over the content.
  auto& band = engine::ui::AddUiObject(viewport, "ScrollIndicator",
                                       Layout{{1, 0}, {1, 1}, {-22, 12}, {-12, -12}});
  auto& thumb = parts::AddCard(band, "Thumb", Layout::Fill(), theme::kTextMuted.WithAlpha(0.7f));
  thumb.SetCornerRadius(5);
  band.AddComponent<engine::ui::ScrollIndicator>(*fields.scroll, thumb);

  // The list opens at its end; a note at the top of the view says where the newest are.
  auto& note =
      parts::AddCard(viewport, "NewestLast", Layout::TopBand(12, 48, 120), theme::kSurfaceRaised);
  note.SetRaycastTarget(engine::ui::RaycastTarget::No);
  engine::ui::TextStyle noteText = theme::Caption(22);
  noteText.wrap = engine::ui::TextWrap::SingleLine;
  parts::AddLocalisedLabel(note.gameObject(), "Text", Layout::Fill(8), "Newest Last", noteText);
  fields.newestNote = &note.gameObject();

  engine::ui::TextStyle empty = theme::Body(32);
  empty.color = theme::kTextMuted;
  fields.emptyText =
      &parts::AddLocalisedLabel(column, "emptyText", Layout{{0, 0}, {1, 0}, {64, 360}, {-64, 560}},
                                "No Chains", empty)
           .gameObject();
}

// Every removal can be taken back for a few seconds: the toast's undo puts the chain back.
// It shows over the header's hint, where it hides no control, no row and not the title.
void OfferUndoOfRemovals(GameObject& root, GameObject& column) {
  ChainManager* store = ChainManager::Instance();
  if (store == nullptr) return;
  GameObject& place = engine::ui::AddUiObject(column, kToastPlaceName, kToastPlace);
  root.AddComponent<Bindings>().Keep(store->onChainRemoved.Subscribe([&place, store] {
    ShowToast(place, "Chain Removed",
              ToastAction{"UndoRemove", "Undo", [store] { store->RestoreRemovedChain(); }});
  }));
}

}  // namespace

void BuildChainMenu(GameObject& root) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  root.AddComponent<engine::ui::Image>("", theme::kBackground);
  // The list's column stays centred on a window wider than a phone.
  auto& column = engine::ui::AddUiObject(root, "ChainMenuUI", parts::InColumn(Layout::Fill()));
  ChainMenuUI::Fields fields{.chainTemplate = kChainRowTemplate,
                             .rowHeight = kChainRowHeight,
                             .openedHeight = kChainRowOpenedHeight,
                             .padding = 8.0f};
  BuildHeader(column, fields);
  BuildList(column, fields);
  column.AddComponent<ChainMenuUI>(fields);
  OfferUndoOfRemovals(root, column);
}

}  // namespace glint
