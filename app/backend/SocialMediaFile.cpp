#include "backend/SocialMediaFile.h"

#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "content/ContentError.h"
#include "content/JsonFile.h"
#include "engine/Log.h"

namespace glint {

namespace {
using nlohmann::json;

// Reads one accounts file; every problem becomes a ContentError naming the file and the place.
class SocialMediaReader {
 public:
  explicit SocialMediaReader(std::filesystem::path file) : file_(std::move(file)) {}

  std::vector<SocialMedia> Read() const {
    const json root = ReadJsonFile(file_);
    if (!root.is_object()) Fail("the top level must be an object");
    const json& list = Member(root, "socialMedias", "the file");
    if (!list.is_array()) Fail("\"socialMedias\" must be an array");
    std::vector<SocialMedia> medias;
    for (std::size_t index = 0; index < list.size(); ++index)
      medias.push_back(ReadMedia(list[index], "socialMedias[" + std::to_string(index) + "]"));
    return medias;
  }

 private:
  [[noreturn]] void Fail(const std::string& problem) const { throw ContentError(file_, problem); }

  const json& Member(const json& object, const char* key, const std::string& where) const {
    const auto found = object.find(key);
    if (found == object.end()) Fail(where + ": \"" + key + "\" is missing");
    return *found;
  }

  std::string Text(const json& object, const char* key, const std::string& where) const {
    const json& value = Member(object, key, where);
    if (!value.is_string()) Fail(where + ": \"" + key + "\" must be a string");
    return value.get<std::string>();
  }

  int Integer(const json& object, const char* key, const std::string& where) const {
    const json& value = Member(object, key, where);
    const bool fits = value.is_number_integer() &&
                      value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                      value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) Fail(where + ": \"" + key + "\" must be a 32-bit integer");
    return value.get<int>();
  }

  SocialMedia ReadMedia(const json& entry, const std::string& where) const {
    if (!entry.is_object()) Fail(where + " must be an object");
    const json& reward = Member(entry, "reward", where);
    if (!reward.is_number()) Fail(where + ": \"reward\" must be a number");
    const json& followed = Member(entry, "followed", where);
    if (!followed.is_boolean()) Fail(where + ": \"followed\" must be true or false");
    return SocialMedia{
        .id = Integer(entry, "id", where),
        .title = Text(entry, "title", where),
        .reward = reward.get<float>(),
        .icon = Text(entry, "icon", where),
        .followed = followed.get<bool>(),
        .url = Text(entry, "url", where),
    };
  }

  std::filesystem::path file_;
};

}  // namespace

std::vector<SocialMedia> LoadSocialMedias(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    engine::LogError("Error: No se encuentra el fichero de redes sociales (" + file.string() +
                     "); no se ofrece ninguna cuenta");
    return {};
  }
  return SocialMediaReader(file).Read();
}

}  // namespace glint
