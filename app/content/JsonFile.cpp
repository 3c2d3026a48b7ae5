/*
 * Loads the file into memory, then parses it, turning each failure it detects into a ContentError
 * that names the file.
 */
#include "content/JsonFile.h"

#include <fstream>
#include <sstream>

#include "content/ContentError.h"

namespace glint {

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw ContentError(file, "cannot be opened");
  std::ostringstream text;
  text << stream.rdbuf();
  if (stream.bad()) throw ContentError(file, "cannot be read");
  try {
    // Empty text is not a JSON document, so an empty file ends in the handler below.
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& error) {
    throw ContentError(file, std::string("is not valid JSON: ") + error.what());
  }
}

}  // namespace glint
