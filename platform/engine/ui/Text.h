#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/TextStyle.h"

namespace engine::ui {

// A text label. A rich-text label interprets its tags when drawn; its shown text is the text
// without them.
class Text : public Component {
 public:
  explicit Text(std::string text = {}, TextStyle style = {})
      : text_(std::move(text)), style_(style) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // What a reader sees: the text, less the tags of a rich-text label.
  std::string shownText() const;

  const TextStyle& style() const { return style_; }
  void SetStyle(const TextStyle& style);
  void SetColor(Color color);
  bool supportRichText() const { return style_.markup == TextMarkup::Rich; }

 private:
  void Changed();

  std::string text_;
  TextStyle style_;
};

}  // namespace engine::ui
