#include "chains/SaveUI.h"

#include <string>

#include "chains/ChainManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "hunt/ShinyManager.h"
#include "localisation/LanguageManager.h"

namespace glint {

namespace {
// The text before the count; the Spanish table has the panel's own "Cadena: ".
constexpr const char* kCountTextId = "Cadena";
}  // namespace

void SaveUI::Start() {
  ChainManager* store = ChainManager::Instance();
  const ShinyManager* hunt = ShinyManager::Instance();
  LanguageManager* languages = LanguageManager::Instance();
  if (store == nullptr || hunt == nullptr || languages == nullptr) {
    engine::LogError("The save panel has no chain store, hunt state or language tables to use");
    return;
  }
  // The name of an earlier panel that was closed without saving must not be saved under this
  // panel's empty field.
  store->SetChainName(fields_.inputField->text());
  fields_.chain->SetText(languages->GetText(kCountTextId, LanguageManager::LanguageType::UI) +
                         std::to_string(hunt->chain()));
  subscriptions_.push_back(fields_.inputField->onValueChanged.Subscribe(
      [this](const std::string&) { UpdateControls(); }));
  subscriptions_.push_back(
      fields_.inputField->onEndEdit.Subscribe([this](const std::string&) { UpdateControls(); }));
  UpdateControls();
  engine::Engine::Current().ui().events().Focus(fields_.inputField);
}

void SaveUI::OnDestroy() { subscriptions_.clear(); }

void SaveUI::UpdateControls() {
  const ChainManager* store = ChainManager::Instance();
  if (fields_.saveButton != nullptr)
    fields_.saveButton->SetInteractable(store != nullptr && !store->chainName().empty());
  if (fields_.placeholder != nullptr)
    fields_.placeholder->SetActive(fields_.inputField->text().empty());
}

}  // namespace glint
