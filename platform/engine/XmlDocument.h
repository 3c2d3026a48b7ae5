#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/XmlElement.h"

namespace engine {

// A whole XML document read from text. A text that is not well-formed gives no root and a
// description of the fault, so callers can log it and carry on.
class XmlDocument {
 public:
  static XmlDocument Parse(std::string_view text);

  bool isValid() const { return root_.has_value(); }
  // Only meaningful when the document is valid.
  const XmlElement& root() const { return *root_; }
  // Empty when the document is valid.
  const std::string& error() const { return error_; }

 private:
  std::optional<XmlElement> root_;
  std::string error_;
};

}  // namespace engine
