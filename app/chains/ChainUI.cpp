/*
 * Shows one chain at a time in a reusable row and passes the user's actions on to the store, the
 * list and the server manager. The list calls Show to bind a row, which sets everything at once
 * without animation; later changes of delete mode arrive through the subscription made in Start
 * and are animated. The _chain pointer is not owned, and while it is null the row's actions do
 * nothing. Removal clears it first, then plays the animation and finally hands the row back to the
 * list.
 */
#include "chains/ChainUI.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "backend/ServerManager.h"
#include "chains/Chain.h"
#include "chains/ChainDetailsText.h"
#include "chains/ChainManager.h"
#include "chains/ChainMenuUI.h"
#include "chains/ChainShareText.h"
#include "chains/SavedMoment.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationController.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "hunt/Mode.h"
#include "hunt/ShinyManager.h"
#include "hunt/ShownModeName.h"
#include "localisation/LanguageManager.h"
#include "ui/SliderAnimation.h"

namespace glint {

namespace {

constexpr std::string_view kShareTag = "ChainShare";

// Compares addresses only and never reads through the pointer, so it can be asked about a chain
// that may no longer exist. Without a store no chain counts as stored.
bool IsStored(const Chain* chain) {
  const ChainManager* store = ChainManager::Instance();
  if (store == nullptr) return false;
  const ChainManager::Chains& chains = store->GetChains();
  return std::any_of(chains.begin(), chains.end(),
                     [chain](const std::unique_ptr<Chain>& kept) { return kept.get() == chain; });
}

// Names longer than a row can show end in an ellipsis there; the chain keeps its whole name.
constexpr std::size_t kShownNameLength = 48;

std::string ShownName(const std::string& name) {
  const std::vector<char32_t> codePoints = engine::ui::DecodeUtf8(name);
  if (codePoints.size() <= kShownNameLength) return name;
  std::string shown;
  // The limit counts code points and includes the ellipsis: a name of 48 is shown whole, while one
  // of 49 keeps its first 47 and gains the ellipsis.
  for (std::size_t i = 0; i + 1 < kShownNameLength; ++i)
    engine::ui::AppendUtf8(shown, codePoints[i]);
  return shown + "\u2026";
}

// Puts the clip at one of its ends at once, as if it had played there.
void SnapClip(engine::anim::Animation* player, const char* clip, bool atEnd) {
  engine::anim::AnimationState* state = player != nullptr ? player->State(clip) : nullptr;
  if (state == nullptr) return;
  state->time = atEnd ? state->length() : 0.0f;
  state->ApplyPose(player->gameObject());
  // The pose is already applied, so the clip is switched off to keep it from playing on from
  // there.
  state->enabled = false;
}

}  // namespace

void ChainUI::Start() {
  // The list has to call Show before the row starts, since Show is what sets menu_.
  if (menu_ == nullptr) {
    engine::LogError("The chain row " + gameObject().Path() + " belongs to no chain list");
    return;
  }
  subscriptions_.push_back(menu_->onDeleteModeChanged.Subscribe(
      [this](bool deleteMode) { UpdateUIButton(deleteMode); }));
  if (fields_.card != nullptr) {
    subscriptions_.push_back(fields_.card->onBeginDrag.Subscribe([this] { dragged_ = true; }));
    subscriptions_.push_back(fields_.card->onEndDrag.Subscribe([this] { dragged_ = false; }));
  }
  // A toggle between Show and the subscription above would have gone unheard, so the current mode
  // is read once more.
  UpdateUIButton(menu_->deleteMode());
}

void ChainUI::OnDestroy() { subscriptions_.clear(); }

// The row may still carry the state of an earlier chain, so the removal pose, the unfolding, the
// delete mode and the card are each set anew. Animator switches are set along with the snapped
// clips, so that the controller and the visible pose agree.
void ChainUI::Show(ChainMenuUI& menu, Chain& chain, bool opened) {
  menu_ = &menu;
  ResetRemoval();
  SetChain(&chain);
  SnapOpened(opened);
  ShowButtons(menu.deleteMode());
  fields_.chainAnimator->SetBool(kDeleteMode, menu.deleteMode());
  SnapClip(gameObject().GetComponent<engine::anim::Animation>(), kDeleteMode, menu.deleteMode());
  CloseCard(Motion::Instant);
}

void ChainUI::SetChain(Chain* chain) {
  // With null the row keeps its old texts, because UpdateUI returns before touching them.
  _chain = chain;
  UpdateUI();
}

float ChainUI::Height() const {
  const auto* placed = gameObject().GetComponent<engine::ui::RectTransform>();
  if (placed == nullptr) return 0.0f;
  return placed->layout().offsetMax.y - placed->layout().offsetMin.y;
}

void ChainUI::UpdateUI() {
  if (_chain == nullptr) return;
  fields_.name->SetText(ShownName(_chain->name()));
  fields_.chain->SetText(std::to_string(_chain->chain()));
  fields_.date->SetText(ShownSaveDate(_chain->date(), _chain->savedAt()));
  fields_.time->SetText(_chain->time());
  const ShinyManager* hunt = ShinyManager::Instance();
  // A chain kept from a game or method that is no longer offered shows neither.
  const Game* game = hunt != nullptr ? hunt->GetGame(_chain->game()) : nullptr;
  // Modes are looked up within their game, so without the game there is no mode either.
  const Mode* mode = game != nullptr ? hunt->GetMode(game->gameID, _chain->mode()) : nullptr;
  fields_.gameImage->gameObject().SetActive(game != nullptr);
  if (game != nullptr) fields_.gameImage->SetSprite(game->sprite);
  fields_.mode->SetText(ShownModeName(mode));
  if (fields_.details != nullptr) {
    const std::string details = ChainDetailsText(_chain->details(), mode, _chain->chain());
    fields_.details->gameObject().SetActive(!details.empty());
    fields_.details->SetText(details);
  }
}

void ChainUI::UpdateUIButton(bool deleteMode) {
  ShowButtons(deleteMode);
  fields_.chainAnimator->SetBool(kDeleteMode, deleteMode);
  // A card swiped aside to share goes back over the share control.
  if (deleteMode) CloseCard(Motion::Animated);
}

void ChainUI::ShowButtons(bool deleteMode) {
  if (fields_.shareButton != nullptr) fields_.shareButton->SetActive(!deleteMode);
  if (fields_.removeButton != nullptr) fields_.removeButton->SetActive(deleteMode);
}

void ChainUI::ChangeName() {
  if (_chain == nullptr) return;
  ChainManager* store = ChainManager::Instance();
  if (store == nullptr) {
    engine::LogError("A chain can't be renamed without the chain store");
    return;
  }
  // The keyboard may answer after the list has shown another chain in this row, or after the
  // row is gone: the new name still goes to the chain it was meant for, if that is still kept.
  store->EditChain(
      [self = std::weak_ptr<ChainUI*>(self_), chain = _chain](const std::string& newName) {
        // The row holds the shared pointer behind self_, so the lock fails once the row is
        // destroyed. A row that still exists must also still show the same chain, or the new name
        // would appear on another chain's row.
        const std::shared_ptr<ChainUI*> row = self.lock();
        if (row != nullptr && (*row)->_chain == chain) {
          (*row)->UpdateChainName(newName);
        } else if (IsStored(chain)) {
          chain->ChangeName(newName);
        } else {
          engine::LogWarning("The chain renamed on the keyboard was removed meanwhile; the name " +
                             newName + " is dropped");
        }
      },
      _chain->name());
}

void ChainUI::UpdateChainName(const std::string& newName) {
  if (_chain == nullptr) return;
  _chain->ChangeName(newName);
  fields_.name->SetText(ShownName(newName));
}

void ChainUI::OpenClose() {
  if (_chain == nullptr) return;
  opened = !opened;
  fields_.chainAnimator->SetBool(kInfo, opened);
  // The list is told because an unfolded row has another height, and because the row may later be
  // reused while the chain should reopen unfolded.
  if (menu_ != nullptr) menu_->OnRowOpened(*_chain, opened);
}

void ChainUI::DestroyChain() {
  if (_chain == nullptr) return;
  ChainManager* store = ChainManager::Instance();
  if (store == nullptr) {
    engine::LogError("A chain can't be removed without the chain store");
    return;
  }
  // Clearing _chain first makes a second tap on the remove control, or any other action during the
  // animation, return early.
  Chain* removed = std::exchange(_chain, nullptr);
  // The list must hear of the removal while the chain is still in the store, so this comes before
  // RemoveChain.
  if (menu_ != nullptr) menu_->OnRowRemoving(*this, *removed);
  store->RemoveChain(removed);
  // The row folds away with its chain: nothing on it can be used any more.
  if (auto* group = gameObject().GetComponent<engine::ui::Group>()) group->SetInteractable(false);
  // An unfolded row folds while it leaves. The flag is reset here directly, as OpenClose does
  // nothing once _chain is null.
  if (opened) {
    opened = false;
    fields_.chainAnimator->SetBool(kInfo, false);
  }
  fields_.chainAnimator->SetTrigger(kDelete);
  StartRoutine(RemoveLater());
}

void ChainUI::Share() {
  if (_chain == nullptr) return;
  LanguageManager* languages = LanguageManager::Instance();
  ServerManager* server = ServerManager::Instance();
  if (languages == nullptr || server == nullptr) {
    engine::LogError("A chain can't be shared without the language tables and the server manager");
    return;
  }
  // The id depends on the count, so a chain of 1 takes "Twitter One" and chains of 0 or 2 take
  // "Twitter".
  const std::string text = languages->GetText(std::string(ChainShareTextId(_chain->chain())),
                                              LanguageManager::LanguageType::UI);
  server->Share(ChainShareText(text, *_chain), kShareTag);
}

void ChainUI::SnapOpened(bool value) {
  opened = value;
  fields_.chainAnimator->SetBool(kInfo, value);
  SnapClip(gameObject().GetComponent<engine::anim::Animation>(), kInfo, value);
}

void ChainUI::ResetRemoval() {
  SnapClip(gameObject().GetComponent<engine::anim::Animation>(), kDelete, false);
  // Undoes the lock that DestroyChain put on the row's controls; without this a reused row would
  // not respond.
  if (auto* group = gameObject().GetComponent<engine::ui::Group>()) group->SetInteractable(true);
}

void ChainUI::CloseCard(Motion motion) {
  // A card that has not started yet starts closed.
  if (fields_.card == nullptr || !fields_.card->hasStarted()) return;
  fields_.card->GoToStart();
  // The slide clip is put at its start as well, so a row bound to another chain doesn't show the
  // previous card sliding back.
  if (motion == Motion::Instant)
    SnapClip(fields_.card->gameObject().GetComponent<engine::anim::Animation>(), kSlide, false);
}

// The chain has left the store by now; only the row waits here, keeping its place in the list
// until the delete animation has had its time.
engine::Routine ChainUI::RemoveLater() {
  co_await engine::WaitSeconds(kRemovalSeconds);
  if (menu_ != nullptr) menu_->ReleaseRow(*this);
}

}  // namespace glint
