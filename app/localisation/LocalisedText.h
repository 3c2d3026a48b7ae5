#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "localisation/Language.h"

namespace engine::ui {
class Text;
}

namespace glint {

// Fills the rich-text label on its object from the language tables: once when it starts and
// again after every language change, whether or not the label is visible.
class LocalisedText : public engine::Component {
 public:
  using LanguageType = Language::LanguageType;

  explicit LocalisedText(std::string textId, LanguageType type = LanguageType::UI,
                         std::string postText = {}, std::string preText = {});

  void Start() override;

  // The label shows preText, the looked-up text and postText.
  void UpdateUI();

  std::string textId;
  LanguageType type;
  std::string postText;
  std::string preText;

 private:
  engine::ui::Text* text = nullptr;
  // Dropped with the component, so a destroyed label is never called again.
  engine::Subscription languageChanged_;
};

}  // namespace glint
