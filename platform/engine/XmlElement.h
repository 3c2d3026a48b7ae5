#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One element of a parsed XML document: its name, its attributes in document order and its
// child elements in document order. Text content and comments are not kept.
struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;

  // The value of the first attribute with this name, or null when the element has none.
  const std::string* Attribute(std::string_view attributeName) const;
  // The first child element with this name, or null.
  const XmlElement* Child(std::string_view childName) const;
};

}  // namespace engine
