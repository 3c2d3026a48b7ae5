#include "engine/XmlDocument.h"

#include <pugixml.hpp>

namespace engine {

namespace {
// Far deeper than any document we read, and shallow enough that copying the elements, and
// destroying them later, stays well within the stack.
constexpr int kMaxDepth = 256;

// False when the elements nest deeper than the bound.
bool Copy(const pugi::xml_node& node, int depth, XmlElement& element) {
  if (depth > kMaxDepth) return false;
  element.name = node.name();
  for (const pugi::xml_attribute& attribute : node.attributes())
    element.attributes.emplace_back(attribute.name(), attribute.value());
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    if (!Copy(child, depth + 1, element.children.emplace_back())) return false;
  }
  return true;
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
  XmlElement root;
  if (!Copy(parsed.document_element(), 1, root)) {
    document.error_ = "elements nest deeper than " + std::to_string(kMaxDepth) + " levels";
    return document;
  }
  document.root_ = std::move(root);
  return document;
}

}  // namespace engine
