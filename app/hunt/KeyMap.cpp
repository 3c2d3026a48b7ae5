/*
 * Turns the text of the key-map file into an ordered list of bindings and looks it up both ways,
 * from key to action and from action to keys. The parser takes one line at a time, has the engine
 * canonicalise the key and matches the action against a table. A line that fails either step goes
 * to the fault list, and reading carries on with the next one. The built-in text goes through the
 * same parser, so the default keys obey the same rules as a user's file.
 */
#include "hunt/KeyMap.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/KeyName.h"

namespace glint {

namespace {

struct ActionName {
  std::string_view name;
  KeyAction action;
};

// Names are matched exactly, so "Undo" is not "undo". An action without an entry here cannot be
// bound from the file.
constexpr std::array kActionNames{
    ActionName{"count-up", KeyAction::CountUp},   ActionName{"count-down", KeyAction::CountDown},
    ActionName{"undo", KeyAction::Undo},          ActionName{"redo", KeyAction::Redo},
    ActionName{"next-hunt", KeyAction::NextHunt},
};

// The carriage return is stripped too, so a file with CRLF line ends reads the same. Text of
// blanks alone has to return early, because substr throws when it starts at npos.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::optional<KeyAction> ParseAction(std::string_view name) {
  for (const ActionName& entry : kActionNames)
    if (entry.name == name) return entry.action;
  return std::nullopt;
}

}  // namespace

const std::string_view kDefaultKeyMapText =
    "# The keys of the hunt screen on a desktop, one \"KEY = ACTION\" a line.\n"
    "#\n"
    "# ACTION is count-up, count-down, undo, redo or next-hunt; count-up and count-down move the\n"
    "# counter by the step chosen on the hunt screen, as its + and - buttons do, and next-hunt\n"
    "# switches to the next of the kept hunts.\n"
    "# KEY is a letter, a digit, space, enter, plus, minus, up, down, left, right, tab,\n"
    "# insert, delete, backspace, home, end, pageup, pagedown or f1 to f24, after any of\n"
    "# ctrl+, alt+ and shift+ (ctrl+shift+z). A key listed twice keeps its first action.\n"
    "# Escape is the back key and f12 shows the debug log; they do nothing else.\n"
    "#\n"
    "# Lines starting with # are notes. The app reads this file when it starts and whenever\n"
    "# its window gets the focus back; delete the file to get these keys back.\n"
    "\n"
    "space = count-up\n"
    "enter = count-up\n"
    "plus = count-up\n"
    "up = count-up\n"
    "minus = count-down\n"
    "down = count-down\n"
    "ctrl+z = undo\n"
    "ctrl+shift+z = redo\n"
    "tab = next-hunt\n";

KeyMap::Read KeyMap::Parse(std::string_view text) {
  Read read;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    // A last line without a newline empties the text and so ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank lines and notes are skipped, so a fault's number matches the line in
    // the file.
    ++number;
    if (line.empty() || line.front() == '#') continue;
    // The first "=" splits the line: "a = b = undo" asks for the action "b = undo", which is a
    // fault.
    const std::size_t equals = line.find('=');
    const std::optional<std::string> key = equals == std::string_view::npos
                                               ? std::nullopt
                                               : engine::CanonicalKeyName(line.substr(0, equals));
    const std::optional<KeyAction> action = equals == std::string_view::npos
                                                ? std::nullopt
                                                : ParseAction(Trimmed(line.substr(equals + 1)));
    if (!key || !action) {
      read.faults.push_back({number, std::string(line)});
      continue;
    }
    // A repeated key is dropped without being reported as a fault.
    if (!read.map.ActionOf(*key)) read.map.bindings_.push_back({*key, *action});
  }
  return read;
}

KeyMap KeyMap::Defaults() { return Parse(kDefaultKeyMapText).map; }

// Keys are compared as stored, so the caller must pass the canonical spelling.
std::optional<KeyAction> KeyMap::ActionOf(std::string_view key) const {
  const auto found = std::find_if(bindings_.begin(), bindings_.end(),
                                  [key](const Binding& binding) { return binding.key == key; });
  if (found == bindings_.end()) return std::nullopt;
  return found->action;
}

std::vector<std::string> KeyMap::KeysOf(KeyAction action) const {
  std::vector<std::string> keys;
  for (const Binding& binding : bindings_)
    if (binding.action == action) keys.push_back(binding.key);
  return keys;
}

}  // namespace glint
