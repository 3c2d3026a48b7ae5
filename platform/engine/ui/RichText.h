#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine::ui {

// One stretch of a rich text with a single look. Unset fields keep the label's own style.
struct TextRun {
  std::string text = {};
  bool bold = false;
  bool italic = false;
  std::optional<Color> color = {};
  std::optional<float> fontSize = {};

  bool operator==(const TextRun&) const = default;
};

// Splits a rich text into runs. Understood tags: <b>, <i>, <color=#RRGGBB> or <color=#RRGGBBAA>
// or a plain colour name, <size=N>, each closed by its </tag>. Anything else that looks like a
// tag is kept as text, so a stray "<" never hides a message.
std::vector<TextRun> ParseRichText(std::string_view text);

// The text a reader sees: the runs joined without their tags.
std::string StripRichText(std::string_view text);

}  // namespace engine::ui
