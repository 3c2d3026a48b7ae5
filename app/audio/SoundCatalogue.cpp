/*
 * Builds the sound catalogue from a JSON file. Load checks that the file exists and hands it to a
 * reader used for that one file, which walks the "mixer" list and then the "sounds" list, filling
 * a single catalogue that it moves out at the end. Malformed fields end the whole read through the
 * field helper, while a clip that cannot be loaded is only logged.
 */
#include "audio/SoundCatalogue.h"

#include <array>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/ContentFields.h"
#include "engine/Log.h"

namespace glint {

namespace {
using nlohmann::json;

// Group accepts only the names of the groups listed here, so a new enumerator must be added here
// as well as to SoundGroupName.
constexpr std::array kGroups{Sound::SoundGroup::Others, Sound::SoundGroup::Music,
                             Sound::SoundGroup::Effects};

// Reads one catalogue file; every problem becomes a ContentError naming the file and the place.
class CatalogueReader {
 public:
  CatalogueReader(std::filesystem::path file, engine::AudioOutput& output)
      : fields_(std::move(file)), output_(output) {}

  // Can be called once per reader, because the return moves the collected catalogue out. The index
  // in each place text counts from 0, so a fault in the third sound is reported at sounds[2].
  SoundCatalogue Read() {
    const json root = fields_.ReadRoot();
    const json& groups = fields_.List(root, "mixer", "the file");
    for (std::size_t index = 0; index < groups.size(); ++index)
      ReadGroup(groups[index], "mixer[" + std::to_string(index) + "]");
    const json& sounds = fields_.List(root, "sounds", "the file");
    for (std::size_t index = 0; index < sounds.size(); ++index)
      ReadSound(sounds[index], "sounds[" + std::to_string(index) + "]");
    return std::move(catalogue_);
  }

 private:
  void ReadGroup(const json& entry, const std::string& where) {
    fields_.RequireObject(entry, where);
    // A group may leave out "parameter" and is then added with an empty parameter name; "group"
    // has no such default.
    catalogue_.mixer.AddGroup(fields_.Text(entry, "group", where),
                              fields_.Text(entry, "parameter", where, std::string()));
  }

  Sound::SoundGroup Group(const std::string& name, const std::string& where) const {
    for (Sound::SoundGroup group : kGroups)
      if (SoundGroupName(group) == name) return group;
    fields_.Fail(where + ": unknown group \"" + name + "\" (expected Others, Music or Effects)");
  }

  void ReadSound(const json& entry, const std::string& at) {
    fields_.RequireObject(entry, at);
    Sound sound;
    // The name is read first, with only the index as its place, so that every later message can
    // carry both, as in sounds[2] ("Click").
    sound.clipName = fields_.Text(entry, "clipName", at);
    const std::string where = at + " (\"" + sound.clipName + "\")";
    sound.group = Group(fields_.Text(entry, "group", where, "Others"), where);
    // The defaults of the optional fields come from the fresh Sound, so an entry that gives only
    // its name and clips gets gain 1, pitch 1 and no loop.
    sound.gain = fields_.Number(entry, "gain", where, sound.gain);
    sound.pitch = fields_.Number(entry, "pitch", where, sound.pitch);
    sound.loop = fields_.Flag(entry, "loop", where, sound.loop);
    sound.canThisSoundOverlap = fields_.Flag(entry, "canThisSoundOverlap", where, false);
    const json& clips = fields_.List(entry, "clips", where);
    for (const json& clip : clips) {
      if (!clip.is_string()) fields_.Fail(where + ": \"clips\" must be an array of file names");
      // A null clip is pushed too, so the positions in clips match those in the file.
      sound.clips.push_back(LoadClip(clip.get<std::string>(), sound.clipName));
    }
    catalogue_.sounds.push_back(std::move(sound));
  }

  std::shared_ptr<const engine::AudioClip> LoadClip(const std::string& name,
                                                    const std::string& soundName) {
    auto clip = output_.LoadClip(fields_.file().parent_path() / name);
    if (clip == nullptr) engine::LogError("The sound \"" + soundName + "\" lacks its clip " + name);
    return clip;
  }

  ContentFields fields_;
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
