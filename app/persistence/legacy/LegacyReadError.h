#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace glint {

// Why a legacy save file could not be taken over. The message says what was wrong; the source
// names the step that refused the file: the file itself, its stream or its records.
class LegacyReadError : public std::runtime_error {
 public:
  LegacyReadError(std::string source, const std::string& message)
      : std::runtime_error(message), source_(std::move(source)) {}

  const std::string& source() const { return source_; }

 private:
  std::string source_;
};

}  // namespace glint
