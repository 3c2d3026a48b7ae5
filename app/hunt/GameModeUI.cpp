/*
 * Shows the selected game and method in the hunt screen's header and toggles the options panel.
 * Awake claims the single header slot in HuntScreenState or destroys its own object, Start
 * subscribes to the hunt state and draws it once, and later events redraw only the part that
 * changed. OnDestroy ends the subscriptions and frees the slot.
 */
#include "hunt/GameModeUI.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenNames.h"
#include "hunt/HuntScreenState.h"
#include "hunt/Mode.h"
#include "hunt/ShinyManager.h"
#include "hunt/ShownModeName.h"
#include "localisation/LanguageManager.h"

namespace glint {

GameModeUI* GameModeUI::Instance() { return HuntScreenState::Current().header; }

void GameModeUI::Awake() {
  HuntScreenState& state = HuntScreenState::Current();
  if (state.header != nullptr) {
    scene().Destroy(gameObject());
    return;
  }
  state.header = this;
}

void GameModeUI::Start() {
  // A duplicate header is on its way out and stays silent.
  if (Instance() != this) return;
  ShinyManager* hunt = ShinyManager::Instance();
  if (hunt == nullptr) {
    engine::LogError("The hunt screen's header has no hunt state to show");
    return;
  }
  subscriptions_.push_back(
      hunt->onGameChanged.Subscribe([this](const Game* game) { UpdateGameUI(game); }));
  subscriptions_.push_back(
      hunt->onModeChanged.Subscribe([this](const Mode* mode) { UpdateModeUI(mode); }));
  // A language change redraws the current method's name. Without a language manager the header
  // still works and just skips this subscription.
  if (LanguageManager* languages = LanguageManager::Instance())
    subscriptions_.push_back(
        languages->onLanguageChanged.Subscribe([this, hunt] { UpdateModeUI(hunt->mode()); }));
  // Draws the present state now instead of waiting for the next change.
  UpdateGameUI(hunt->game());
  UpdateModeUI(hunt->mode());
}

void GameModeUI::OnDestroy() {
  // The handlers capture this, so they must not outlive the component.
  subscriptions_.clear();
  HuntScreenState& state = HuntScreenState::Current();
  // A duplicate being destroyed must leave the live header's slot alone.
  if (state.header == this) state.header = nullptr;
}

void GameModeUI::UpdateGameUI(const Game* game) {
  if (game == nullptr) return;
  if (fields_.gameName != nullptr) fields_.gameName->SetText(game->name);
  if (fields_.gameImage == nullptr) return;
  fields_.gameImage->SetSprite(game->sprite);
  fields_.gameImage->SetNativeSize();
}

void GameModeUI::UpdateModeUI(const Mode* mode) {
  if (fields_.mode != nullptr) fields_.mode->SetText(ShownModeName(mode));
}

void GameModeUI::OpenCloseOptions() {
  ResourceManager* screens = ResourceManager::Instance();
  if (screens == nullptr) {
    engine::LogError("The options can't open without the screens manager");
    return;
  }
  // An empty name stands for no open panel.
  if (screens->GetCurrentPanel().empty())
    screens->LoadPanel(screen::kOptionsPanel);
  else
    screens->CloseCurrentPanel();
}

}  // namespace glint
