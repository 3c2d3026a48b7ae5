#pragma once

#include <filesystem>
#include <vector>

#include "audio/Sound.h"
#include "engine/AudioMixer.h"
#include "engine/AudioOutput.h"

namespace glint {

// The app's sounds and the mixer they play through, as authored in content/sounds/.
struct SoundCatalogue {
  engine::AudioMixer mixer;
  std::vector<Sound> sounds;

  // Reads the catalogue file and loads its clips, which lie beside it, through the output.
  // Throws ContentError when the file is malformed; a missing file, or a clip file that can't
  // be loaded, is logged and left out.
  static SoundCatalogue Load(const std::filesystem::path& file, engine::AudioOutput& output);
};

}  // namespace glint
