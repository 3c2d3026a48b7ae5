/*
 * Keeps the hunts panel in step with KeptHunts by replacing its rows rather than editing them.
 * Start subscribes to list changes, removals and language changes, then fills the panel once. From
 * then on a list or language change runs Rebuild, which makes one row per kept hunt through
 * AddRow. The row buttons only call KeptHunts and leave the redraw to its events.
 */
#include "screens/HuntsPanelUI.h"

#include <string>

#include "chains/ChainTexts.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "hunt/ShinyManager.h"
#include "hunt/ShownModeName.h"
#include "kept/KeptHunts.h"
#include "localisation/LanguageManager.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"
#include "screens/Toast.h"

namespace glint {

namespace {
using engine::ui::Layout;

// Under the pitch of 148 this leaves a gap of 12 between rows.
constexpr float kRowHeight = 136.0f;
constexpr float kButtonWidth = 168.0f;
}  // namespace

// A game that is not found shows as "?", so a summary can be made even without a ShinyManager. The
// line break comes only with a target, which then stands on the second line.
std::string HuntsPanelUI::Summary(const KeptHunt& hunt) {
  const ShinyManager* state = ShinyManager::Instance();
  const Game* game = state != nullptr ? state->GetGame(hunt.game) : nullptr;
  const Mode* mode = state != nullptr ? state->GetMode(hunt.game, hunt.mode) : nullptr;
  std::string text = (game != nullptr ? game->name : "?") + " \u00B7 " + ShownModeName(mode) +
                     " \u00B7 " + std::to_string(hunt.chain) + " \u00B7 " +
                     DurationText(hunt.seconds);
  if (!hunt.details.targetName.empty()) text += "\n" + hunt.details.targetName;
  return text;
}

void HuntsPanelUI::Start() {
  subscriptions_.push_back(hunts_.onHuntsChanged.Subscribe([this] { Rebuild(); }));
  subscriptions_.push_back(hunts_.onHuntRemoved.Subscribe([this] {
    if (fields_.toastPlace == nullptr) return;
    // The toast's Undo keeps the KeptHunts pointer and not this, so it does not depend on this
    // component still being there.
    KeptHunts* kept = &hunts_;
    ShowToast(*fields_.toastPlace, "Kept Hunt Removed",
              ToastAction{"UndoRemoveHunt", "Undo", [kept] { kept->RestoreRemovedHunt(); }});
  }));
  if (LanguageManager* languages = LanguageManager::Instance())
    subscriptions_.push_back(languages->onLanguageChanged.Subscribe([this] { Rebuild(); }));
  // The events tell only of later changes, so the first fill is made here.
  Rebuild();
}

// The handlers capture this, so they have to go before the component does.
void HuntsPanelUI::OnDestroy() { subscriptions_.clear(); }

void HuntsPanelUI::Rebuild() {
  if (fields_.current != nullptr) fields_.current->SetText(Summary(hunts_.Current()));
  if (fields_.list == nullptr) return;
  // Walks children() while calling Destroy, which relies on a destroyed row staying in that list
  // until the loop is over.
  for (const auto& row : fields_.list->children()) {
    // Hidden at once, so a control looked up by name in this frame is a new row's.
    row->SetActive(false);
    fields_.list->scene().Destroy(*row);
  }
  const std::vector<KeptHunt>& kept = hunts_.hunts();
  for (std::size_t index = 0; index < kept.size(); ++index) AddRow(index, kept[index]);
  // Five hunts make 5 * 148 = 740 against a box of 592, so the list scrolls; four fit exactly.
  if (fields_.scroll != nullptr)
    fields_.scroll->SetContentHeight(static_cast<float>(kept.size()) * kRowPitch);
  if (fields_.empty != nullptr) fields_.empty->gameObject().SetActive(kept.empty());
}

// Both buttons remember the row's index and not the hunt, so they point at the right hunt only
// until the list next changes. The rebuild at each change replaces them with rows that have fresh
// indices.
void HuntsPanelUI::AddRow(std::size_t index, const KeptHunt& hunt) {
  const float top = static_cast<float>(index) * kRowPitch;
  auto& row = parts::AddCard(*fields_.list, "Hunt" + std::to_string(index),
                             Layout::TopBand(top, kRowHeight), theme::kSurfaceRaised);
  engine::GameObject& body = row.gameObject();
  engine::ui::TextStyle summary = parts::LeftAligned(theme::Body(24));
  summary.minFontSize = 16.0f;
  // Counted from the row's right edge, the text ends at 360, Resume spans 352 to 184 and Remove
  // 176 to 8, which leaves 8 between neighbours.
  parts::AddLabel(body, "Summary", Layout{{0, 0}, {1, 1}, {16, 4}, {-(2 * kButtonWidth + 24), -4}},
                  Summary(hunt), summary);
  KeptHunts* kept = &hunts_;
  parts::AddTextButton(
      body, "ResumeHunt",
      Layout{{1, 0}, {1, 1}, {-(2 * kButtonWidth + 16), 12}, {-(kButtonWidth + 16), -12}},
      theme::kAccent, "Resume", theme::OnAccent(24), [kept, index] { kept->ResumeHunt(index); });
  parts::AddTextButton(
      body, "RemoveHunt", Layout{{1, 0}, {1, 1}, {-(kButtonWidth + 8), 12}, {-8, -12}},
      theme::kSurface, "Remove", theme::Title(24), [kept, index] { kept->RemoveHunt(index); });
}

}  // namespace glint
