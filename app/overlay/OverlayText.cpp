/*
 * Renders the overlay's captions and values as plain text, as a self-reloading HTML page, and as
 * JSON events for a live page. The first two walk the same table of five lines. The live page is a
 * constant whose script gets what it draws from the events, so the JSON keys written by
 * OverlayEventJson and the names that script reads must change together.
 */
#include "overlay/OverlayText.h"

#include <array>
#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

namespace glint {

namespace {

using NamedLine = std::pair<const char*, const OverlayLine*>;

std::array<NamedLine, 5> Lines(const OverlayContent& content) {
  return {{{"encounters", &content.encounters},
           {"odds", &content.odds},
           {"method", &content.method},
           {"game", &content.game},
           {"elapsed", &content.elapsed}}};
}

// A dark outline around light text, a light one around dark text.
std::string OutlineColour(const std::string& colour) {
  // White is the fallback for a text that is not # and six characters; it leads to a black
  // outline.
  unsigned rgb = 0xFFFFFF;
  if (colour.size() == 7 && colour[0] == '#')
    std::from_chars(colour.data() + 1, colour.data() + colour.size(), rgb, 16);
  const unsigned red = (rgb >> 16) & 0xFF;
  const unsigned green = (rgb >> 8) & 0xFF;
  const unsigned blue = rgb & 0xFF;
  // The weights add up to 1000, so a grey of 128 gives exactly 128000 and still gets a white
  // outline. #FFD447 comes to 208783 and gets black, #111111 to 17000 and gets white.
  return red * 299 + green * 587 + blue * 114 > 128'000 ? "#000000" : "#FFFFFF";
}

}  // namespace

std::string HtmlEscape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  // One pass over the source means the & of an entity is not escaped in turn. Bytes of UTF-8
  // letters beyond ASCII match no case and pass unchanged.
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
  for (const auto& [name, line] : Lines(content)) text += line->caption + ": " + line->value + "\n";
  return text;
}

std::string OverlayHtml(const OverlayContent& content) {
  std::string page =
      "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta http-equiv=\"refresh\" content=\"1\">\n<title>Glint</title>\n"
      "<style>body{margin:0;font:32px sans-serif;color:#fff;background:transparent}"
      ".caption{opacity:.7}</style>\n</head>\n<body>\n";
  // The name goes in unescaped because it is one of the literals in Lines.
  for (const auto& [name, line] : Lines(content))
    page += std::string("<div class=\"") + name + "\"><span class=\"caption\">" +
            HtmlEscape(line->caption) + "</span> <span class=\"value\">" + HtmlEscape(line->value) +
            "</span></div>\n";
  return page + "</body>\n</html>\n";
}

}  // namespace glint

namespace glint {

std::string OverlayLivePage() {
  // The script asks for /events on the host that served the page, so both need the same server.
  // Each message replaces all rows, so a missed one leaves nothing stale once the next arrives.
  return R"(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>Glint</title>
<style>
html, body { margin: 0; background: transparent; font-family: sans-serif; }
#lines > div { white-space: nowrap; line-height: 1.25; }
.caption { opacity: .75; }
</style>
</head>
<body>
<div id="lines"></div>
<script>
const lines = document.getElementById("lines");
function show(state) {
  lines.style.fontSize = state.look.textSize + "px";
  lines.style.color = state.look.colour;
  const edge = state.look.outlineColour;
  lines.style.textShadow = state.look.outline
      ? `-2px -2px 0 ${edge}, 2px -2px 0 ${edge}, -2px 2px 0 ${edge}, 2px 2px 0 ${edge}`
      : "none";
  lines.replaceChildren(...state.lines.map((line) => {
    const row = document.createElement("div");
    row.className = line.name;
    const caption = document.createElement("span");
    caption.className = "caption";
    caption.textContent = line.caption;
    const value = document.createElement("span");
    value.className = "value";
    value.textContent = line.value;
    row.append(caption, " ", value);
    return row;
  }));
}
new EventSource("/events").onmessage = (event) => show(JSON.parse(event.data));
</script>
</body>
</html>
)";
}

std::string OverlayEventJson(const OverlayContent& content, const OverlayLook& look) {
  // The order here is the index order of look.shown: with shown[2] false the chance is left out. A
  // line moved here has to move there too.
  const std::array<NamedLine, 6> lines = {{{"encounters", &content.encounters},
                                           {"odds", &content.odds},
                                           {"chance", &content.chance},
                                           {"method", &content.method},
                                           {"game", &content.game},
                                           {"elapsed", &content.elapsed}}};
  // An explicit array stays [] when every line is hidden; a null would break the page's call to
  // map.
  nlohmann::json shown = nlohmann::json::array();
  for (std::size_t index = 0; index < lines.size(); ++index)
    if (look.shown[index])
      shown.push_back({{"name", lines[index].first},
                       {"caption", lines[index].second->caption},
                       {"value", lines[index].second->value}});
  const nlohmann::json event = {{"look",
                                 {{"textSize", look.textSize},
                                  {"colour", look.colour},
                                  {"outline", look.outline},
                                  {"outlineColour", OutlineColour(look.colour)}}},
                                {"lines", std::move(shown)}};
  // Indent -1 keeps the JSON on one line, as a line break would end the field in an event stream.
  // Invalid UTF-8 becomes the replacement character instead of making dump throw.
  return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace glint
