#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace glint::test {

// The key that the error lines say an unreadable record text is kept under; empty when they name
// none or disagree.
inline std::string KeptAt(const std::vector<std::string>& errorLines) {
  constexpr std::string_view kMark = "se conserva en ";
  std::string kept;
  for (const std::string& line : errorLines) {
    const std::size_t at = line.find(kMark);
    if (at == std::string::npos) continue;
    std::string key = line.substr(at + kMark.size());
    if (!kept.empty() && key != kept) return {};
    kept = std::move(key);
  }
  return kept;
}

}  // namespace glint::test
