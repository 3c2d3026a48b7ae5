/*
 * Checks that engine::ReadAudioFileLength works out a length in seconds from WAV and Ogg Vorbis
 * files, and gives none for files it cannot read. WAV files are built byte by byte in a temporary
 * folder; the Ogg case reads a sound from the content folder.
 */
#include "engine/AudioFileLength.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "TempFolder.h"

namespace {

class AudioFileLengthTest : public ::testing::Test {
 protected:
  // Lowest byte first, as WAV fields are stored: Le(8000, 4) gives 40 1F 00 00 in hexadecimal.
  static std::string Le(std::uint32_t value, int width) {
    std::string bytes;
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
  }

  // 16-bit mono at the rate, with an unrelated chunk before the data, as some tools write.
  static std::string Wave(std::uint32_t rate, std::uint32_t samples) {
    const std::string format = "fmt " + Le(16, 4) + Le(1, 2) + Le(1, 2) + Le(rate, 4) +
                               Le(rate * 2, 4) + Le(2, 2) + Le(16, 2);
    // RIFF chunks start at even offsets, so the 3 bytes of "abc" are followed by a padding byte
    // that the chunk size leaves out. A reader that skips only 3 bytes misses the data chunk.
    const std::string list = "LIST" + Le(3, 4) + "abc" + std::string(1, '\0');
    const std::string data = "data" + Le(samples * 2, 4) + std::string(samples * 2, '\0');
    const std::string body = "WAVE" + format + list + data;
    return "RIFF" + Le(static_cast<std::uint32_t>(body.size()), 4) + body;
  }

  glint::test::TempFolder folder_;
};

TEST_F(AudioFileLengthTest, AWaveLastsItsDataOverItsBytesPerSecond) {
  // 4000 samples of 2 bytes are 8000 bytes, at 16000 bytes per second: 0.5 s.
  EXPECT_FLOAT_EQ(*engine::ReadAudioFileLength(folder_.Write("half.wav", Wave(8000, 4000))), 0.5f);
}

TEST_F(AudioFileLengthTest, AnOggVorbisClipLastsItsLastGranuleOverItsRate) {
  const auto length =
      engine::ReadAudioFileLength(std::filesystem::path(GLINT_CONTENT_DIR) / "sounds/music.ogg");
  ASSERT_TRUE(length.has_value());
  EXPECT_NEAR(*length, 6.0f, 0.01f);
}

TEST_F(AudioFileLengthTest, MissingTruncatedOrOtherFilesHaveNoLength) {
  EXPECT_FALSE(engine::ReadAudioFileLength(folder_.path() / "absent.wav"));
  EXPECT_FALSE(engine::ReadAudioFileLength(folder_.Write("text.wav", "not a sound at all")));
  // 30 bytes end inside the format chunk, whose content starts at byte 20 and needs 16.
  EXPECT_FALSE(engine::ReadAudioFileLength(folder_.Write("cut.wav", Wave(8000, 10).substr(0, 30))));
  EXPECT_FALSE(engine::ReadAudioFileLength(folder_.Write("cut.ogg", "OggS")));
}

}  // namespace
