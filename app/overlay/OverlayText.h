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
  // The chance of having met the shiny by now; only the live page shows it.
  OverlayLine chance;
};

// How the live page draws its lines, and which it shows, in the page's order: encounters,
// odds, chance, method, game, elapsed.
struct OverlayLook {
  int textSize = 40;
  std::string colour = "#FFFFFF";
  bool outline = true;
  bool shown[6] = {true, true, true, true, true, true};
};

// The text with every character HTML gives a meaning written as its entity.
std::string HtmlEscape(std::string_view text);

// One "Caption: value" line each, for streaming software that reads a text file.
std::string OverlayPlainText(const OverlayContent& content);

// A page that reloads itself every second, one element a line with a class of its own, so a
// stream's style sheet can place or hide each.
std::string OverlayHtml(const OverlayContent& content);

// The live page: it draws each event of its stream in place, without reloading, with the
// texts set as text so no caption or name is ever read as markup.
std::string OverlayLivePage();

// One event of the live page's stream: the look and the lines shown, as JSON.
std::string OverlayEventJson(const OverlayContent& content, const OverlayLook& look);

}  // namespace glint
