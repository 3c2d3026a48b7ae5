/*
 * Reads the authored list of social accounts into SocialMedia values. LoadSocialMedias settles the
 * missing-file case itself and hands the rest to a reader, which takes the root object, then its
 * list, then each entry, passing along a description of the place for error messages.
 */
#include "backend/SocialMediaFile.h"

#include <string>

#include <nlohmann/json.hpp>

#include "content/ContentFields.h"
#include "engine/Log.h"

namespace glint {

namespace {
using nlohmann::json;

// Reads one accounts file; every problem becomes a ContentError naming the file and the place.
class SocialMediaReader {
 public:
  explicit SocialMediaReader(std::filesystem::path file) : fields_(std::move(file)) {}

  std::vector<SocialMedia> Read() const {
    const json root = fields_.ReadRoot();
    const json& list = fields_.List(root, "socialMedias", "the file");
    std::vector<SocialMedia> medias;
    for (std::size_t index = 0; index < list.size(); ++index)
      medias.push_back(ReadMedia(list[index], "socialMedias[" + std::to_string(index) + "]"));
    return medias;
  }

 private:
  SocialMedia ReadMedia(const json& entry, const std::string& where) const {
    fields_.RequireObject(entry, where);
    // Designated initialisers run in the order written, so with several bad fields the earliest
    // one here is reported, "id" before "title".
    return SocialMedia{
        .id = fields_.Integer(entry, "id", where),
        .title = fields_.Text(entry, "title", where),
        .reward = fields_.Number(entry, "reward", where),
        .icon = fields_.Text(entry, "icon", where),
        .followed = fields_.Flag(entry, "followed", where),
        .url = fields_.Text(entry, "url", where),
    };
  }

  ContentFields fields_;
};

}  // namespace

std::vector<SocialMedia> LoadSocialMedias(const std::filesystem::path& file) {
  // With an error code the existence test does not throw; a path that cannot be queried counts as
  // missing.
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    engine::LogError("Error: No se encuentra el fichero de redes sociales (" + file.string() +
                     "); no se ofrece ninguna cuenta");
    return {};
  }
  return SocialMediaReader(file).Read();
}

}  // namespace glint
