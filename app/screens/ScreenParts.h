#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextStyle.h"

// The building blocks the screen templates share, so each template reads as its layout.
namespace glint::parts {

// The panels' card over the screen: its width and the margin inside it.
inline constexpr float kCardWidth = 656.0f;
inline constexpr float kInset = 40.0f;
inline constexpr float kInnerWidth = kCardWidth - 2 * kInset;

// A control's action that calls an operation of the holder's component T, looked up when the
// control is used, so that a control outliving the component calls nothing.
template <typename T>
std::function<void()> OnComponent(engine::GameObject& holder, void (T::*operation)()) {
  return [&holder, operation] {
    if (T* component = holder.GetComponent<T>()) (component->*operation)();
  };
}

// The same layout within the screen's column, as wide as the reference canvas, which stays
// centred on a wider window.
engine::ui::Layout InColumn(engine::ui::Layout layout);

// A rounded card of a surface colour.
engine::ui::Image& AddCard(engine::GameObject& parent, std::string name,
                           const engine::ui::Layout& layout, engine::ui::Color color);

// A label whose text comes from the language tables under `textId` and follows every change
// of language.
engine::ui::Text& AddLocalisedLabel(engine::GameObject& parent, std::string name,
                                    const engine::ui::Layout& layout, const std::string& textId,
                                    const engine::ui::TextStyle& style);

engine::ui::Text& AddLabel(engine::GameObject& parent, std::string name,
                           const engine::ui::Layout& layout, std::string text,
                           const engine::ui::TextStyle& style);

// A button named after the operation it calls, with a caption child "Text"; the click
// handler lives as long as the button.
engine::ui::Button& AddButton(engine::GameObject& parent, std::string name,
                              const engine::ui::Layout& layout, engine::ui::Color color,
                              std::function<void()> onClick);

// A button with a caption "Text" looked up in the language tables under `textId`.
engine::ui::Button& AddTextButton(engine::GameObject& parent, std::string name,
                                  const engine::ui::Layout& layout, engine::ui::Color color,
                                  const std::string& textId, const engine::ui::TextStyle& style,
                                  std::function<void()> onClick);

// A number field showing its text in `style`; a confirmed edit goes to `onEndEdit`.
engine::ui::InputField& AddNumberField(engine::GameObject& parent, std::string name,
                                       const engine::ui::Layout& layout,
                                       const engine::ui::TextStyle& style,
                                       std::function<void(const std::string&)> onEndEdit);

// A button with a symbol for a caption, the same in every language.
engine::ui::Button& AddSymbolButton(engine::GameObject& parent, std::string name,
                                    const engine::ui::Layout& layout, engine::ui::Color color,
                                    const std::string& symbol, const engine::ui::TextStyle& style,
                                    std::function<void()> onClick);

// The style, its text set flush left.
engine::ui::TextStyle LeftAligned(engine::ui::TextStyle style);

// A picture that lets touches through to the control under it.
engine::ui::Image& AddPicture(engine::GameObject& parent, std::string name,
                              const engine::ui::Layout& layout, std::string sprite = {});

}  // namespace glint::parts
