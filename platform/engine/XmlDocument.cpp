#include "engine/XmlDocument.h"

#include <pugixml.hpp>

namespace engine {

namespace {
XmlElement Copy(const pugi::xml_node& node) {
  XmlElement element;
  element.name = node.name();
  for (const pugi::xml_attribute& attribute : node.attributes())
    element.attributes.emplace_back(attribute.name(), attribute.value());
  for (const pugi::xml_node& child : node.children())
    if (child.type() == pugi::node_element) element.children.push_back(Copy(child));
  return element;
}
}  // namespace

XmlDocument XmlDocument::Parse(std::string_view text) {
  XmlDocument document;
  pugi::xml_document parsed;
  const pugi::xml_parse_result result =
      parsed.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    document.error_ =
        std::string(result.description()) + " at offset " + std::to_string(result.offset);
    return document;
  }
  // A document without an element is refused by the parser, so a root always exists here.
  document.root_ = Copy(parsed.document_element());
  return document;
}

}  // namespace engine
