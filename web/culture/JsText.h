#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace web {

// Takes a text the page allocated with malloc (null when the page had none) and frees it.
inline std::optional<std::string> TakeJsText(char* text) {
  if (text == nullptr) return std::nullopt;
  std::string out(text);
  std::free(text);
  return out;
}

}  // namespace web
