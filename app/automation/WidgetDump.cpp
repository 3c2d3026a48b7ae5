/*
 * Describes the scene's widgets as text, for dumps and for comparing what a control shows.
 * DumpWidgets walks the active objects, parents before children, and writes a line of path, kind,
 * text and details for each one that carries a widget. ShownText finds the text a control shows,
 * its own or that of an object below it. Numbers are shortened by one shared function, so equal
 * values read the same everywhere.
 */
#include "automation/WidgetDump.h"

#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

namespace glint {

namespace {

std::string Flag(bool value) { return value ? "1" : "0"; }

std::string Tint(engine::ui::Color color) {
  return FormatDetailNumber(color.r) + "," + FormatDetailNumber(color.g) + "," +
         FormatDetailNumber(color.b) + "," + FormatDetailNumber(color.a);
}

void AppendDetail(std::string& details, const std::string& detail) {
  if (!details.empty()) details += ' ';
  details += detail;
}

// The object's widgets as a kind and details; no kind when it carries none.
std::optional<std::string> DescribeKind(const engine::GameObject& object, std::string& details) {
  std::optional<std::string> kind;
  // The first claim wins, so the order of the checks below ranks the kinds, from input down to
  // group. Details still gather from all of them: a button with an image is a "button" with both
  // its interactable flag and its sprite and tint.
  auto claim = [&](const char* name) {
    if (!kind) kind = name;
  };
  if (const auto* field = object.GetComponent<engine::ui::InputField>()) {
    claim("input");
    AppendDetail(details, "interactable=" + Flag(field->IsInteractable()) +
                              " focused=" + Flag(field->isFocused()));
  }
  if (const auto* button = object.GetComponent<engine::ui::Button>()) {
    claim("button");
    AppendDetail(details, "interactable=" + Flag(button->IsInteractable()));
  }
  if (const auto* bar = object.GetComponent<engine::ui::ProgressBar>()) {
    claim("progress");
    AppendDetail(details, "value=" + FormatDetailNumber(bar->value()));
  }
  if (object.GetComponent<engine::ui::Text>() != nullptr) claim("text");
  if (const auto* image = object.GetComponent<engine::ui::Image>()) {
    claim("image");
    AppendDetail(details,
                 "sprite=" + (image->sprite().empty() ? std::string("none") : image->sprite()) +
                     " tint=" + Tint(image->color()));
  }
  if (const auto* group = object.GetComponent<engine::ui::Group>()) {
    claim("group");
    AppendDetail(details, "alpha=" + FormatDetailNumber(group->alpha()) +
                              " interactable=" + Flag(group->interactable()));
  }
  return kind;
}

// An input field answers before a text component on the same object. Nothing at all differs from
// an empty text, which is a result.
std::optional<std::string> OwnText(const engine::GameObject& object) {
  if (const auto* field = object.GetComponent<engine::ui::InputField>()) return field->text();
  if (const auto* text = object.GetComponent<engine::ui::Text>()) return text->shownText();
  return std::nullopt;
}

// Keeps one widget on one line.
std::string OneLine(std::string text) {
  // The search goes on two characters further, past the backslash and the n just put in.
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
    text.replace(at, 1, "\\n");
  return text;
}

void Dump(const engine::GameObject& object, std::vector<std::string>& lines) {
  // An inactive object hides everything below it, so its children are not visited either.
  if (!object.activeSelf()) return;
  std::string details;
  // An object without widgets gets no line, but its children are still walked.
  if (const auto kind = DescribeKind(object, details))
    lines.push_back(object.Path() + " | " + *kind + " | " + OneLine(OwnText(object).value_or("")) +
                    " | " + details);
  for (const auto& child : object.children()) Dump(*child, lines);
}

}  // namespace

// Rounds to three decimals and drops the zeros that say nothing: 0.5 goes from "0.500" to "0.5".
std::string FormatDetailNumber(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(value));
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  // The zeros stop at the point, so 10 goes from "10.000" to "10." and here to "10", keeping its
  // own zero.
  if (text.back() == '.') text.pop_back();
  // A tiny negative such as -0.0001 rounds to "-0.000" and would otherwise show as "-0".
  if (text == "-0") text = "0";
  return text;
}

std::vector<std::string> DumpWidgets(const engine::GameObject& top) {
  std::vector<std::string> lines;
  // An object without a parent is taken as the root and gets no line itself. For any other, the
  // whole chain above has to be active, which Dump doesn't check as it looks only at the object's
  // own flag.
  if (top.parent() == nullptr) {
    for (const auto& child : top.children()) Dump(*child, lines);
  } else if (top.ActiveInHierarchy()) {
    Dump(top, lines);
  }
  return lines;
}

// A button without text of its own gives its label's: active children are searched depth first and
// the first text found is returned. An empty text counts as found and ends the search.
std::optional<std::string> ShownText(const engine::GameObject& object) {
  if (auto own = OwnText(object)) return own;
  for (const auto& child : object.children()) {
    if (!child->activeSelf()) continue;
    if (auto text = ShownText(*child)) return text;
  }
  return std::nullopt;
}

}  // namespace glint
