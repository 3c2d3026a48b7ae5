/*
 * Reads a JSON file whole and turns it into a TitleContent, logging the reason and returning
 * nothing when a step fails.
 */
#include "ContentFile.h"

#include <fstream>
#include <sstream>

#include "codec/JsonValue.h"

namespace server {

std::optional<service::TitleContent> ReadContentFile(const std::filesystem::path& file,
                                                     const service::ServiceLog& log) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log.Error("Cannot open the content file " + file.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions turned off, a syntax error comes back as a discarded value; the catch below is
  // for well-formed JSON whose members do not fit.
  const service::Json json = service::Json::parse(text.str(), nullptr, false);
  if (json.is_discarded()) {
    log.Error("The content file " + file.string() + " is not JSON");
    return std::nullopt;
  }
  try {
    return service::FromJson<service::TitleContent>(json, "content");
  } catch (const service::CodecError& error) {
    log.Error("The content file " + file.string() + " is unfit: " + error.what());
    return std::nullopt;
  }
}

}  // namespace server
