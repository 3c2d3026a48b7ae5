/*
 * Writes a looked-up text, between a fixed prefix and suffix, into the label on the same object.
 * Start finds the label, subscribes to language changes and fills it for the first time. After
 * that UpdateUI runs on each change, or when other code calls it.
 */
#include "localisation/LocalisedText.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageManager.h"

namespace glint {

LocalisedText::LocalisedText(std::string textId, LanguageType type, std::string postText,
                             std::string preText)
    : textId(std::move(textId)),
      type(type),
      postText(std::move(postText)),
      preText(std::move(preText)) {}

void LocalisedText::Start() {
  text = gameObject().GetComponent<engine::ui::Text>();
  if (text == nullptr) {
    engine::LogError("Error: El objeto " + gameObject().Path() + " no tiene texto para " + textId);
    return;
  }
  LanguageManager* languages = LanguageManager::Instance();
  if (languages == nullptr) {
    engine::LogError("Error: No hay LanguageManager para la etiqueta " + gameObject().Path());
    return;
  }
  languageChanged_ = languages->onLanguageChanged.Subscribe([this] { UpdateUI(); });
  UpdateUI();
}

void LocalisedText::UpdateUI() {
  // Before Start the label is filled there, from the fields as they are then.
  if (text == nullptr) return;
  // The fields are read anew on each call, so a changed textId shows only after the next UpdateUI.
  text->SetText(preText + LanguageManager::Instance()->GetText(textId, type) + postText);
}

}  // namespace glint
