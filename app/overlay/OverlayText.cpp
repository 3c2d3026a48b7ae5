/*
 * Renders one OverlayContent as plain text or as an HTML page. Both walk the same list from Lines,
 * so the two outputs always have the same lines in the same order.
 */
#include "overlay/OverlayText.h"

#include <array>
#include <utility>

namespace glint {

namespace {

using NamedLine = std::pair<const char*, const OverlayLine*>;

// The array points into content and must not outlive it. The names serve as class names in the
// page, so renaming one breaks style sheets that use it.
std::array<NamedLine, 5> Lines(const OverlayContent& content) {
  return {{{"encounters", &content.encounters},
           {"odds", &content.odds},
           {"method", &content.method},
           {"game", &content.game},
           {"elapsed", &content.elapsed}}};
}

}  // namespace

// Works in one pass over the source, so the ampersand of an entity just written is not escaped
// again: R&D becomes R&amp;D.
std::string HtmlEscape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string OverlayPlainText(const OverlayContent& content) {
  std::string text;
  // The class name is not used here; a caption Odds with the value 5 gives "Odds: 5".
  for (const auto& [name, line] : Lines(content)) text += line->caption + ": " + line->value + "\n";
  return text;
}

std::string OverlayHtml(const OverlayContent& content) {
  std::string page =
      "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta http-equiv=\"refresh\" content=\"1\">\n<title>Glint</title>\n"
      "<style>body{margin:0;font:32px sans-serif;color:#fff;background:transparent}"
      ".caption{opacity:.7}</style>\n</head>\n<body>\n";
  // Captions and values are escaped because they may hold any character; the names are fixed words
  // and go in as they are.
  for (const auto& [name, line] : Lines(content))
    page += std::string("<div class=\"") + name + "\"><span class=\"caption\">" +
            HtmlEscape(line->caption) + "</span> <span class=\"value\">" + HtmlEscape(line->value) +
            "</span></div>\n";
  return page + "</body>\n</html>\n";
}

}  // namespace glint
