/*
 * Works out a sound's playing time from its raw bytes. ReadAudioFileLength loads the whole file,
 * picks the format by its leading tags and passes the bytes to WaveLength or VorbisLength, which
 * divide an amount of sound by its rate. Data that lacks the needed fields gives no length.
 */
#include "engine/AudioFileLength.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace engine {

namespace {

using Bytes = std::vector<unsigned char>;

// Doesn't check the range, so callers must. The last byte goes in first: 44 AC 00 00 in hex gives
// 172 * 256 + 68 = 44100.
std::uint64_t LittleEndian(const Bytes& bytes, std::size_t at, std::size_t width) {
  std::uint64_t value = 0;
  for (std::size_t i = width; i-- > 0;) value = (value << 8) | bytes[at + i];
  return value;
}

bool HasTag(const Bytes& bytes, std::size_t at, std::string_view tag) {
  if (at + tag.size() > bytes.size()) return false;
  for (std::size_t i = 0; i < tag.size(); ++i)
    if (bytes[at + i] != static_cast<unsigned char>(tag[i])) return false;
  return true;
}

// RIFF WAVE: the data chunk's size over the format chunk's bytes per second.
std::optional<float> WaveLength(const Bytes& bytes) {
  std::uint64_t bytesPerSecond = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint64_t size = LittleEndian(bytes, at + 4, 4);
    if (HasTag(bytes, at, "fmt ") && at + 20 <= bytes.size())
      bytesPerSecond = LittleEndian(bytes, at + 16, 4);
    if (HasTag(bytes, at, "data")) {
      // The format chunk has to come before the data chunk. With 88200 bytes per second, 176400
      // bytes of data last 2 seconds.
      if (bytesPerSecond == 0) return std::nullopt;
      return static_cast<float>(static_cast<double>(size) / static_cast<double>(bytesPerSecond));
    }
    // Chunks are padded to an even size.
    at += 8 + size + (size % 2);
  }
  return std::nullopt;
}

// Ogg Vorbis: the last page's granule position (samples) over the identification header's
// sample rate.
std::optional<float> VorbisLength(const Bytes& bytes) {
  constexpr std::size_t kPageHeader = 27;
  if (bytes.size() < kPageHeader) return std::nullopt;
  // Byte 26 counts the entries of the segment table that follows the header, so with one entry the
  // packet starts at 28.
  const std::size_t packet = kPageHeader + bytes[26];
  // The identification packet: type 1, "vorbis", version (4), channels (1), rate (4).
  if (!HasTag(bytes, packet + 1, "vorbis") || packet + 16 > bytes.size()) return std::nullopt;
  const std::uint64_t rate = LittleEndian(bytes, packet + 12, 4);
  if (rate == 0) return std::nullopt;
  // Searches backwards for the last page, starting where a whole header still fits: at 73 in a
  // file of 100 bytes.
  for (std::size_t at = bytes.size() - kPageHeader + 1; at-- > 0;) {
    if (!HasTag(bytes, at, "OggS")) continue;
    const std::uint64_t samples = LittleEndian(bytes, at + 6, 8);
    return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
  }
  return std::nullopt;
}

}  // namespace

std::optional<float> ReadAudioFileLength(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  const Bytes bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  if (HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "WAVE")) return WaveLength(bytes);
  if (HasTag(bytes, 0, "OggS")) return VorbisLength(bytes);
  return std::nullopt;
}

}  // namespace engine
