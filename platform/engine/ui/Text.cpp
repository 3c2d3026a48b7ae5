/*
 * Holds a label's text and style, and marks the scene dirty when either really changes.
 */
#include "engine/ui/Text.h"

#include "engine/Scene.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

std::string Text::shownText() const { return supportRichText() ? StripRichText(text_) : text_; }

void Text::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

void Text::SetColor(Color color) {
  // Going through SetStyle on a copy reuses its comparison, so setting the same colour again marks
  // nothing.
  TextStyle style = style_;
  style.color = color;
  SetStyle(style);
}

void Text::Changed() { scene().MarkDirty(); }

}  // namespace engine::ui
