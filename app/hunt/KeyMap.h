#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glint {

// What a key does on the hunt screen.
enum class KeyAction { CountUp, CountDown, Undo, Redo, NextHunt };

// Which keys do what, as the key-map file says: one "KEY = ACTION" a line.
class KeyMap {
 public:
  struct Binding {
    std::string key;
    KeyAction action;
  };
  // A line that was left out, numbered from 1.
  struct Fault {
    int line = 0;
    std::string text;
  };
  struct Read;

  // Blank lines and lines starting with "#" say nothing; a key bound twice keeps its first
  // action.
  static Read Parse(std::string_view text);
  // The keys of the file the data folder starts with.
  static KeyMap Defaults();

  std::optional<KeyAction> ActionOf(std::string_view key) const;
  // In the file's order.
  std::vector<std::string> KeysOf(KeyAction action) const;

 private:
  std::vector<Binding> bindings_;
};

struct KeyMap::Read {
  KeyMap map;
  std::vector<Fault> faults;
};

// The text of the key-map file the data folder starts with, which says how to change it.
extern const std::string_view kDefaultKeyMapText;

}  // namespace glint
