/*
 * Assembles the controls that the screen templates are made of. Each Add function creates a named
 * child object under the parent, puts its components on it and returns the main one, through which
 * a caller can reach the object again. The richer controls stack on the simpler ones: a text
 * button is a button with a localised label, which is a label that also follows the language.
 * Event handlers are kept in a Bindings component on the control itself, so they go when it goes.
 */
#include "screens/ScreenParts.h"

#include "audio/AudioDummy.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiSystem.h"
#include "localisation/LanguageManager.h"
#include "localisation/UpdateTextLanguage.h"
#include "screens/Bindings.h"
#include "screens/Theme.h"
#include "ui/InputFieldSelect.h"

namespace glint::parts {

namespace {

// The text of the selected language, so the label is right from its very first frame; the
// localised text component keeps it right after that.
std::string LookUp(const std::string& textId) {
  // Without a language manager the label starts empty.
  LanguageManager* languages = LanguageManager::Instance();
  return languages != nullptr ? languages->GetText(textId, LanguageManager::LanguageType::UI)
                              : std::string();
}

// One object carries one Bindings: an existing one is reused, so further handlers on the same
// control are kept together.
Bindings& BindingsOf(engine::GameObject& object) {
  if (auto* bindings = object.GetComponent<Bindings>()) return *bindings;
  return object.AddComponent<Bindings>();
}

}  // namespace

engine::ui::Layout InColumn(engine::ui::Layout layout) {
  // Re-expresses both horizontal edges as distances from the centre. With a reference width of
  // 1000, for example, a left edge at anchor 0 plus 40 becomes 0 + 40 - 500 = -460, and a right
  // edge at anchor 1 minus 40 becomes 1000 - 40 - 500 = 460. The vertical values stay as they
  // were.
  const float width = engine::ui::kReferenceSize.x;
  layout.offsetMin.x += width * layout.anchorMin.x - width / 2.0f;
  layout.offsetMax.x += width * layout.anchorMax.x - width / 2.0f;
  // The anchors change last, since the offsets above are worked out from their old values.
  layout.anchorMin.x = 0.5f;
  layout.anchorMax.x = 0.5f;
  return layout;
}

engine::ui::Image& AddCard(engine::GameObject& parent, std::string name,
                           const engine::ui::Layout& layout, engine::ui::Color color) {
  auto& object = engine::ui::AddUiObject(parent, std::move(name), layout);
  auto& image = object.AddComponent<engine::ui::Image>("", color);
  image.SetCornerRadius(theme::kCardRadius);
  return image;
}

engine::ui::Text& AddLabel(engine::GameObject& parent, std::string name,
                           const engine::ui::Layout& layout, std::string text,
                           const engine::ui::TextStyle& style) {
  auto& object = engine::ui::AddUiObject(parent, std::move(name), layout);
  return object.AddComponent<engine::ui::Text>(std::move(text), style);
}

engine::ui::Text& AddLocalisedLabel(engine::GameObject& parent, std::string name,
                                    const engine::ui::Layout& layout, const std::string& textId,
                                    const engine::ui::TextStyle& style) {
  engine::ui::Text& label = AddLabel(parent, std::move(name), layout, LookUp(textId), style);
  label.gameObject().AddComponent<UpdateTextLanguage>(textId);
  return label;
}

engine::ui::Button& AddButton(engine::GameObject& parent, std::string name,
                              const engine::ui::Layout& layout, engine::ui::Color color,
                              std::function<void()> onClick) {
  auto& object = engine::ui::AddUiObject(parent, std::move(name), layout);
  object.AddComponent<engine::ui::Image>("", color).SetCornerRadius(theme::kButtonRadius);
  auto& button = object.AddComponent<engine::ui::Button>();
  // The handler is stored with the button, so a caller need not hold on to a subscription.
  BindingsOf(object).Keep(button.onClick.Subscribe(std::move(onClick)));
  // Other templates look this component up on a finished button to give it a sound of its own, so
  // it has to be on each one.
  object.AddComponent<AudioDummy>().PlayOnClick(button, "Tap");
  return button;
}

engine::ui::Button& AddTextButton(engine::GameObject& parent, std::string name,
                                  const engine::ui::Layout& layout, engine::ui::Color color,
                                  const std::string& textId, const engine::ui::TextStyle& style,
                                  std::function<void()> onClick) {
  auto& button = AddButton(parent, std::move(name), layout, color, std::move(onClick));
  // The caption is a child that fills the button with a margin of 12, so it follows the button's
  // size.
  AddLocalisedLabel(button.gameObject(), "Text", engine::ui::Layout::Fill(12), textId, style);
  return button;
}

engine::ui::InputField& AddNumberField(engine::GameObject& parent, std::string name,
                                       const engine::ui::Layout& layout,
                                       const engine::ui::TextStyle& style,
                                       std::function<void(const std::string&)> onEndEdit) {
  auto& object = engine::ui::AddUiObject(parent, std::move(name), layout);
  object.AddComponent<engine::ui::Text>("", style);
  // Typing replaces the number, as on a phone's number field.
  auto& field = object.AddComponent<InputFieldSelect>(engine::ui::ContentType::IntegerNumber, 6);
  // Subscribes to the end of the edit alone, so a half-typed number does not reach the handler.
  BindingsOf(object).Keep(field.onEndEdit.Subscribe(std::move(onEndEdit)));
  return field;
}

engine::ui::Button& AddSymbolButton(engine::GameObject& parent, std::string name,
                                    const engine::ui::Layout& layout, engine::ui::Color color,
                                    const std::string& symbol, const engine::ui::TextStyle& style,
                                    std::function<void()> onClick) {
  auto& button = AddButton(parent, std::move(name), layout, color, std::move(onClick));
  // A plain label, not a localised one: the symbol is no key of the language tables and must
  // survive a change of language.
  AddLabel(button.gameObject(), "Text", engine::ui::Layout::Fill(), symbol, style);
  return button;
}

// Takes the style by value, so the caller's own style keeps its alignment.
engine::ui::TextStyle LeftAligned(engine::ui::TextStyle style) {
  style.horizontal = engine::ui::HorizontalAlign::Left;
  return style;
}

engine::ui::Image& AddPicture(engine::GameObject& parent, std::string name,
                              const engine::ui::Layout& layout, std::string sprite) {
  auto& object = engine::ui::AddUiObject(parent, std::move(name), layout);
  auto& image = object.AddComponent<engine::ui::Image>(std::move(sprite));
  // A picture is often laid over a button; were it a touch target, it would take the touches meant
  // for the control beneath.
  image.SetRaycastTarget(engine::ui::RaycastTarget::No);
  // The layout is thus a frame the picture is fitted into, not the exact size it is drawn at.
  image.SetScale(engine::ui::ImageScale::PreserveAspect);
  return image;
}

}  // namespace glint::parts
