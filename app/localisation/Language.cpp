/*
 * Reads a language table from XML into a list of entries and looks texts up in it. Parse keeps the
 * values as stored, and each lookup replaces the placeholder characters on a copy, so the table
 * itself stays unchanged. GetTextById builds on FindTextById and adds the error log and the fixed
 * answer for a missing entry.
 */
#include "localisation/Language.h"

#include "engine/Log.h"
#include "engine/XmlDocument.h"

namespace glint {

namespace {
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement that contains `from` can't loop
  // forever.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}
}  // namespace

std::optional<Language> Language::Parse(std::string_view xml, std::string& error) {
  const engine::XmlDocument document = engine::XmlDocument::Parse(xml);
  if (!document.isValid()) {
    error = document.error();
    return std::nullopt;
  }
  const engine::XmlElement& root = document.root();
  if (root.name != "Language") {
    error = "the root element is <" + root.name + ">, not <Language>";
    return std::nullopt;
  }
  const engine::XmlElement* entries = root.Child("Texts");
  if (entries == nullptr) {
    error = "<Language> has no <Texts>";
    return std::nullopt;
  }
  Language language;
  for (const engine::XmlElement& entry : entries->children) {
    // Other elements are passed over without an error, and a <Texts> with no entries still gives a
    // valid, empty table.
    if (entry.name != "Text") continue;
    // A missing attribute reads as an empty text rather than dropping the entry.
    const std::string* id = entry.Attribute("Id");
    const std::string* value = entry.Attribute("Value");
    language.texts.push_back({id ? *id : std::string(), value ? *value : std::string()});
  }
  return language;
}

std::string Language::GetTextById(std::string_view id, LanguageType /*type*/) const {
  if (std::optional<std::string> value = FindTextById(id)) return std::move(*value);
  engine::LogError("No se ha encontrado la palabra con ID: " + std::string(id));
  return "Null";
}

std::optional<std::string> Language::FindTextById(std::string_view id) const {
  for (const Text& text : texts) {
    if (text.id != id) continue;
    std::string value = text.value;
    // A stored "$b€Hi$/b€@" comes out as "<b>Hi</b>" followed by a line break.
    ReplaceAll(value, "$", "<");
    ReplaceAll(value, "\u20AC", ">");
    ReplaceAll(value, "@", "\n");
    return value;
  }
  return std::nullopt;
}

}  // namespace glint
