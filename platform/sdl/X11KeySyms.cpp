/*
 * Translates key names into X11 keysyms by trying single characters, then the name table, then
 * function keys.
 */
#include "sdl/X11KeySyms.h"

#include <charconv>

namespace sdl {

namespace {

// Function keys are numbered in sequence from here, so "f12" is 0xFFBE + 11 = 0xFFC9.
constexpr unsigned kF1 = 0xFFBE;

// A key and, where it has one, its keypad twin (0 for none).
struct Named {
  std::string_view name;
  unsigned keysym;
  unsigned keypad = 0;
};

constexpr Named kNamed[] = {
    {"space", 0x20},  {"enter", 0xFF0D, 0xFF8D}, {"plus", 0x2B, 0xFFAB}, {"minus", 0x2D, 0xFFAD},
    {"up", 0xFF52},   {"down", 0xFF54},          {"left", 0xFF51},       {"right", 0xFF53},
    {"tab", 0xFF09},  {"insert", 0xFF63},        {"delete", 0xFFFF},     {"backspace", 0xFF08},
    {"home", 0xFF50}, {"end", 0xFF57},           {"pageup", 0xFF55},     {"pagedown", 0xFF56},
};

}  // namespace

std::vector<unsigned> X11KeysymsOf(std::string_view name) {
  // For lower-case letters and digits the keysym equals the ASCII code: "a" gives 0x61. This also
  // takes a lone "f" before the function key branch.
  if (name.size() == 1 &&
      ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
    return {static_cast<unsigned>(name[0])};
  for (const Named& named : kNamed)
    if (named.name == name)
      return named.keypad != 0 ? std::vector<unsigned>{named.keysym, named.keypad}
                               : std::vector<unsigned>{named.keysym};
  if (name.size() >= 2 && name[0] == 'f') {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    // The number must fill the rest of the name and lie in 1 to 24, so "f1x" and "f25" give an
    // empty list.
    if (error == std::errc() && end == name.data() + name.size() && number >= 1 && number <= 24)
      return {kF1 + number - 1};
  }
  return {};
}

}  // namespace sdl
