/*
 * Turns the boot's events into the loading screen's bar and texts. Awake subscribes to Manager and
 * sets the first state; after that the events set a target value or an error text, and Update
 * moves the bar towards the target frame by frame.
 */
#include "screens/LoadUI.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "frame/Manager.h"
#include "localisation/LanguageManager.h"

namespace glint {

void LoadUI::Awake() {
  subscriptions_.push_back(
      Manager::onLoadValueChanged().Subscribe([this](float value) { UpdateUI(value); }));
  subscriptions_.push_back(Manager::onLoginError().Subscribe([this](bool value) { Error(value); }));
  subscriptions_.push_back(
      Manager::onLoginErrorReconnect().Subscribe([this](bool value) { ErrorReconnect(value); }));
  subscriptions_.push_back(Manager::onWorkOfflineOffered().Subscribe([this] {
    if (fields_.workOffline != nullptr) fields_.workOffline->SetActive(true);
  }));
  // An offer made before the subscription would be missed, so the present state is read as well.
  if (fields_.workOffline != nullptr) fields_.workOffline->SetActive(Manager::workOfflineOffered());
  if (fields_.versionText != nullptr)
    fields_.versionText->SetText("v" + engine::Engine::Current().platform().device().appVersion);
  if (fields_.errorText != nullptr) fields_.errorText->SetText("");
  if (fields_.bar != nullptr) fields_.bar->SetValue(currentValue_);
}

void LoadUI::OnDestroy() { subscriptions_.clear(); }

void LoadUI::Update() {
  // The bar starts at 0.1 and the target at 0, so it stands still until a value above 0.1 arrives.
  // A target below the bar just makes it wait.
  if (currentValue_ >= valueToAchieve_) return;
  const float step = engine::Engine::Current().time().deltaTime * speed;
  // At speed 1 and 0.02 seconds a frame, going from 0.1 to 0.5 takes about 20 frames; the minimum
  // keeps the last step from overshooting.
  currentValue_ = std::min(valueToAchieve_, currentValue_ + step);
  if (fields_.bar != nullptr) fields_.bar->SetValue(currentValue_);
}

void LoadUI::UpdateUI(float value) { valueToAchieve_ = value; }

void LoadUI::Error(bool value) {
  if (value)
    ShowError("Error Server");
  else if (fields_.errorText != nullptr)
    fields_.errorText->SetText("");
}

void LoadUI::ErrorReconnect(bool) { ShowError("Error Reconnect"); }

void LoadUI::ShowError(const char* textId) {
  if (fields_.errorText == nullptr) return;
  LanguageManager* languages = LanguageManager::Instance();
  // Without a LanguageManager the text id itself is shown, so an error still appears.
  fields_.errorText->SetText(languages != nullptr
                                 ? languages->GetText(textId, LanguageManager::LanguageType::UI)
                                 : textId);
}

}  // namespace glint
