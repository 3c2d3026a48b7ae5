/*
 * Brings a written key name to one canonical spelling and adds key presses to a frame's input. The
 * name is trimmed and lowered, its modifiers are peeled off from the left, and what remains must
 * be a known base key before the parts are joined again in fixed order. Editing keys are found by
 * comparing whole names, so that lookup relies on names that are already canonical.
 */
#include "engine/KeyName.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/Platform.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 16> kNamedKeys{
    "space", "enter",  "plus",   "minus",     "up",   "down", "left",   "right",
    "tab",   "insert", "delete", "backspace", "home", "end",  "pageup", "pagedown"};
constexpr int kLastFunctionKey = 24;

// Blank text has to return early: `first` would be npos, and substr would throw.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Expects lower case. "f24" gives 2 * 10 + 4 = 24 and passes; "f25" is past the limit, and "f0"
// and "f05" fail on their leading zero.
bool IsFunctionKey(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || name.front() != 'f') return false;
  int number = 0;
  for (const char digit : name.substr(1)) {
    if (!std::isdigit(static_cast<unsigned char>(digit))) return false;
    number = number * 10 + (digit - '0');
  }
  return name[1] != '0' && number >= 1 && number <= kLastFunctionKey;
}

bool IsBaseKey(std::string_view name) {
  if (name.size() == 1) return std::isalnum(static_cast<unsigned char>(name.front())) != 0;
  return std::find(kNamedKeys.begin(), kNamedKeys.end(), name) != kNamedKeys.end() ||
         IsFunctionKey(name);
}

}  // namespace

std::string KeyNameWith(std::string_view baseKey, bool ctrl, bool alt, bool shift) {
  std::string name;
  if (ctrl) name += "ctrl+";
  if (alt) name += "alt+";
  if (shift) name += "shift+";
  return name + std::string(baseKey);
}

// " Shift + CTRL+Z" is lowered to "shift + ctrl+z", gives up shift and then ctrl, and is rebuilt
// from "z" as "ctrl+shift+z".
std::optional<std::string> CanonicalKeyName(std::string_view written) {
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  std::string rest = Lower(Trimmed(written));
  // "plus" is the key's name, so a written "+" only ever joins parts.
  for (std::size_t joint = rest.find('+'); joint != std::string::npos; joint = rest.find('+')) {
    const std::string modifier(Trimmed(std::string_view(rest).substr(0, joint)));
    bool* held = modifier == "ctrl"    ? &ctrl
                 : modifier == "alt"   ? &alt
                 : modifier == "shift" ? &shift
                                       : nullptr;
    // An unknown, repeated or empty modifier rejects the whole name: "ctrl++" fails in the second
    // round, where nothing stands before the joint.
    if (held == nullptr || *held) return std::nullopt;
    *held = true;
    rest = std::string(Trimmed(std::string_view(rest).substr(joint + 1)));
  }
  if (!IsBaseKey(rest)) return std::nullopt;
  return KeyNameWith(rest, ctrl, alt, shift);
}

std::optional<EditKey> EditKeyFor(std::string_view keyName) {
  // The insert-key forms are the older desktop's clipboard keys, still in use.
  static constexpr std::pair<std::string_view, EditKey> kEditKeys[] = {
      {"backspace", EditKey::Backspace},
      {"shift+backspace", EditKey::Backspace},
      {"enter", EditKey::Enter},
      {"shift+enter", EditKey::Enter},
      {"delete", EditKey::Delete},
      {"left", EditKey::Left},
      {"right", EditKey::Right},
      {"home", EditKey::Home},
      {"end", EditKey::End},
      {"shift+left", EditKey::SelectLeft},
      {"shift+right", EditKey::SelectRight},
      {"shift+home", EditKey::SelectHome},
      {"shift+end", EditKey::SelectEnd},
      {"ctrl+a", EditKey::SelectAll},
      {"ctrl+c", EditKey::Copy},
      {"ctrl+insert", EditKey::Copy},
      {"ctrl+x", EditKey::Cut},
      {"shift+delete", EditKey::Cut},
      {"ctrl+v", EditKey::Paste},
      {"shift+insert", EditKey::Paste},
  };
  for (const auto& [name, key] : kEditKeys)
    if (name == keyName) return key;
  return std::nullopt;
}

// The text's present size marks the key's place, so text typed earlier must already be in
// `typedText`. The name is looked up before `key` is moved away.
void AddKeyPress(FrameInput& input, KeyPress key) {
  if (const std::optional<EditKey> edit = EditKeyFor(key.name))
    input.editKeys.push_back({*edit, input.typedText.size()});
  input.keys.push_back(std::move(key));
}

}  // namespace engine
