/*
 * Finds attributes and child elements by exact name in stored order; the pointers returned reach
 * into this element's own vectors.
 */
#include "engine/XmlElement.h"

namespace engine {

const std::string* XmlElement::Attribute(std::string_view attributeName) const {
  for (const auto& [key, value] : attributes)
    if (key == attributeName) return &value;
  return nullptr;
}

const XmlElement* XmlElement::Child(std::string_view childName) const {
  for (const XmlElement& child : children)
    if (child.name == childName) return &child;
  return nullptr;
}

}  // namespace engine
