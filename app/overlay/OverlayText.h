#pragma once

#include <string>
#include <string_view>

namespace glint {

// What the stream overlay shows, each line a caption of the current language and its value.
struct OverlayLine {
  std::string caption;
  std::string value;
};

struct OverlayContent {
  OverlayLine encounters;
  OverlayLine odds;
  OverlayLine method;
  OverlayLine game;
  OverlayLine elapsed;
};

// The text with every character HTML gives a meaning written as its entity.
std::string HtmlEscape(std::string_view text);

// One "Caption: value" line each, for streaming software that reads a text file.
std::string OverlayPlainText(const OverlayContent& content);

// A page that reloads itself every second, one element a line with a class of its own, so a
// stream's style sheet can place or hide each.
std::string OverlayHtml(const OverlayContent& content);

}  // namespace glint
