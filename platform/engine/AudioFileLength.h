#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The playing time in seconds of a WAV or Ogg Vorbis file, read from its headers without
// decoding; nothing when the file is missing or of another kind. Platforms that do not decode
// sound themselves still know how long a clip sounds.
std::optional<float> ReadAudioFileLength(const std::filesystem::path& file);

}  // namespace engine
