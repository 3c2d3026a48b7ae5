#include "audio/SoundCatalogue.h"

#include <array>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/ContentError.h"
#include "content/JsonFile.h"
#include "engine/Log.h"

namespace glint {

namespace {
using nlohmann::json;

constexpr std::array kGroups{Sound::SoundGroup::Others, Sound::SoundGroup::Music,
                             Sound::SoundGroup::Effects};

// Reads one catalogue file; every problem becomes a ContentError naming the file and the place.
class CatalogueReader {
 public:
  CatalogueReader(std::filesystem::path file, engine::AudioOutput& output)
      : file_(std::move(file)), output_(output) {}

  SoundCatalogue Read() {
    const json root = ReadJsonFile(file_);
    if (!root.is_object()) Fail("the top level must be an object");
    const json& groups = Member(root, "mixer", "the file");
    if (!groups.is_array()) Fail("\"mixer\" must be an array of groups");
    for (std::size_t index = 0; index < groups.size(); ++index)
      ReadGroup(groups[index], "mixer[" + std::to_string(index) + "]");
    const json& sounds = Member(root, "sounds", "the file");
    if (!sounds.is_array()) Fail("\"sounds\" must be an array");
    for (std::size_t index = 0; index < sounds.size(); ++index)
      ReadSound(sounds[index], "sounds[" + std::to_string(index) + "]");
    return std::move(catalogue_);
  }

 private:
  [[noreturn]] void Fail(const std::string& problem) const { throw ContentError(file_, problem); }

  const json& Member(const json& object, const char* key, const std::string& where) const {
    const auto found = object.find(key);
    if (found == object.end()) Fail(where + ": \"" + key + "\" is missing");
    return *found;
  }

  std::string String(const json& object, const char* key, const std::string& where) const {
    const json& value = Member(object, key, where);
    if (!value.is_string()) Fail(where + ": \"" + key + "\" must be a string");
    return value.get<std::string>();
  }

  std::string OptionalString(const json& object, const char* key, const std::string& where,
                             std::string fallback) const {
    return object.contains(key) ? String(object, key, where) : std::move(fallback);
  }

  float Number(const json& object, const char* key, const std::string& where,
               float fallback) const {
    if (!object.contains(key)) return fallback;
    const json& value = object.at(key);
    if (!value.is_number()) Fail(where + ": \"" + key + "\" must be a number");
    return value.get<float>();
  }

  bool Flag(const json& object, const char* key, const std::string& where, bool fallback) const {
    if (!object.contains(key)) return fallback;
    const json& value = object.at(key);
    if (!value.is_boolean()) Fail(where + ": \"" + key + "\" must be true or false");
    return value.get<bool>();
  }

  void ReadGroup(const json& entry, const std::string& where) {
    if (!entry.is_object()) Fail(where + " must be an object");
    catalogue_.mixer.AddGroup(String(entry, "group", where),
                              OptionalString(entry, "parameter", where, {}));
  }

  Sound::SoundGroup Group(const std::string& name, const std::string& where) const {
    for (Sound::SoundGroup group : kGroups)
      if (SoundGroupName(group) == name) return group;
    Fail(where + ": unknown group \"" + name + "\" (expected Others, Music or Effects)");
  }

  void ReadSound(const json& entry, const std::string& at) {
    if (!entry.is_object()) Fail(at + " must be an object");
    Sound sound;
    sound.clipName = String(entry, "clipName", at);
    const std::string where = at + " (\"" + sound.clipName + "\")";
    sound.group = Group(OptionalString(entry, "group", where, "Others"), where);
    sound.gain = Number(entry, "gain", where, sound.gain);
    sound.pitch = Number(entry, "pitch", where, sound.pitch);
    sound.loop = Flag(entry, "loop", where, sound.loop);
    sound.canThisSoundOverlap = Flag(entry, "canThisSoundOverlap", where, false);
    const json& clips = Member(entry, "clips", where);
    if (!clips.is_array()) Fail(where + ": \"clips\" must be an array of file names");
    for (const json& clip : clips) {
      if (!clip.is_string()) Fail(where + ": \"clips\" must be an array of file names");
      sound.clips.push_back(LoadClip(clip.get<std::string>(), sound.clipName));
    }
    catalogue_.sounds.push_back(std::move(sound));
  }

  std::shared_ptr<const engine::AudioClip> LoadClip(const std::string& name,
                                                    const std::string& soundName) {
    auto clip = output_.LoadClip(file_.parent_path() / name);
    if (clip == nullptr) engine::LogError("The sound \"" + soundName + "\" lacks its clip " + name);
    return clip;
  }

  std::filesystem::path file_;
  engine::AudioOutput& output_;
  SoundCatalogue catalogue_;
};

}  // namespace

SoundCatalogue SoundCatalogue::Load(const std::filesystem::path& file,
                                    engine::AudioOutput& output) {
  // Sound is an extra: without its catalogue the app still runs, silent.
  if (!std::filesystem::exists(file)) {
    engine::LogError("The sound catalogue " + file.string() +
                     " is missing; the app runs without sounds");
    return {};
  }
  return CatalogueReader(file, output).Read();
}

}  // namespace glint
