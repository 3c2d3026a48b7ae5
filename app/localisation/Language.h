#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glint {

// One language table in memory: its entries in file order.
class Language {
 public:
  // One entry: an identifier and its text as the file stores it.
  struct Text {
    std::string id;
    std::string value;
  };

  // The kind of text a caller asks for. Every lookup carries one; it does not change the result.
  enum class LanguageType { Answer = 0, Description = 1, UI = 2 };

  std::vector<Text> texts;

  // Reads a table from its XML text. On a text that is not a table, returns none and describes
  // the fault in `error`.
  static std::optional<Language> Parse(std::string_view xml, std::string& error);

  // The first entry's text with "$", "€" and "@" turned into "<", ">" and a line break, or
  // "Null" (logged as an error) when no entry has this identifier.
  std::string GetTextById(std::string_view id, LanguageType type) const;
  // The same text, or none when no entry has this identifier; for texts that may have none.
  std::optional<std::string> FindTextById(std::string_view id) const;
};

}  // namespace glint
