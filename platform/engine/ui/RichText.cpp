/*
 * Splits marked-up text into runs of one look each. The parser walks the text once, and each tag
 * that RunState accepts closes the current run and starts another from the updated state. Whatever
 * is not accepted as a tag stays in the text as typed.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <map>

namespace engine::ui {

namespace {

// Takes a lower-case name from the table, or # with six or eight hex digits.
std::optional<Color> ParseColor(std::string_view value) {
  static const std::map<std::string_view, Color, std::less<>> kNamed{
      {"white", Color::White()},        {"black", Color::Black()},
      {"red", Color::Hex(0xFF0000)},    {"green", Color::Hex(0x008000)},
      {"blue", Color::Hex(0x0000FF)},   {"yellow", Color::Hex(0xFFFF00)},
      {"orange", Color::Hex(0xFFA500)}, {"grey", Color::Hex(0x808080)},
      {"gray", Color::Hex(0x808080)},
  };
  if (auto named = kNamed.find(value); named != kNamed.end()) return named->second;
  if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9))
    return std::nullopt;
  std::uint32_t number = 0;
  const auto [end, error] =
      std::from_chars(value.data() + 1, value.data() + value.size(), number, 16);
  // Parsing stops at the first character that is not a hex digit, so the end must be checked too:
  // "#12G456" is refused.
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  if (value.size() == 7) return Color::Hex(number);
  // The last two digits are the opacity: FF000080 splits into FF0000 and 0x80, which is 128 / 255,
  // about 0.5.
  return Color::Hex(number >> 8, static_cast<float>(number & 0xFF) / 255.0f);
}

std::optional<float> ParseSize(std::string_view value) {
  float size = 0.0f;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  if (error != std::errc() || end != value.data() + value.size() || size <= 0.0f)
    return std::nullopt;
  return size;
}

// The look in force, with the stacks that closing tags pop.
struct RunState {
  // Counts rather than flags, so in nested bold the inner closing tag leaves the outer one in
  // force.
  int bold = 0;
  int italic = 0;
  std::vector<Color> colors;
  std::vector<float> sizes;

  TextRun Start() const {
    TextRun run;
    run.bold = bold > 0;
    run.italic = italic > 0;
    // With no colour or size tag open, the run keeps the defaults of TextRun.
    if (!colors.empty()) run.color = colors.back();
    if (!sizes.empty()) run.fontSize = sizes.back();
    return run;
  }

  // Applies one tag body (between < and >); false when it is not a tag we understand.
  bool Apply(std::string_view tag) {
    if (tag == "b") return ++bold, true;
    // A closing tag with nothing to close returns false and is shown as text. Each kind is tracked
    // on its own, so tags may overlap: after <b><i></b> the text is still italic.
    if (tag == "/b") return bold > 0 && (--bold, true);
    if (tag == "i") return ++italic, true;
    if (tag == "/i") return italic > 0 && (--italic, true);
    if (tag == "/color") return !colors.empty() && (colors.pop_back(), true);
    if (tag == "/size") return !sizes.empty() && (sizes.pop_back(), true);
    if (tag.starts_with("color=")) {
      const auto color = ParseColor(tag.substr(6));
      return color && (colors.push_back(*color), true);
    }
    if (tag.starts_with("size=")) {
      const auto size = ParseSize(tag.substr(5));
      return size && (sizes.push_back(*size), true);
    }
    return false;
  }
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
  std::vector<TextRun> runs;
  RunState state;
  TextRun current = state.Start();
  std::size_t i = 0;
  while (i < text.size()) {
    // A < with no > after it is ordinary text.
    const std::size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
    if (close != std::string_view::npos) {
      RunState next = state;
      if (next.Apply(text.substr(i + 1, close - i - 1))) {
        // Tags side by side leave no empty run between them.
        if (!current.text.empty()) runs.push_back(std::move(current));
        state = std::move(next);
        current = state.Start();
        i = close + 1;
        continue;
      }
    }
    // After a refused tag only the < is copied and scanning resumes just behind it, so "a<<b>c"
    // gives "a<" and a bold "c".
    current.text += text[i];
    ++i;
  }
  if (!current.text.empty()) runs.push_back(std::move(current));
  return runs;
}

// Goes through the same parser, so the result matches the text of the runs, refused tags included.
std::string StripRichText(std::string_view text) {
  std::string shown;
  for (const TextRun& run : ParseRichText(text)) shown += run.text;
  return shown;
}

}  // namespace engine::ui
