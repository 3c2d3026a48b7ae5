/*
 * Fills a name-to-picture map from the PNG files of a folder, reading just the first 24 bytes of
 * each. AddFolder takes the size from ReadPngSize, turns double-density files into their plain
 * name and half size, and stores the result through Add. Find then answers from the map without
 * touching the disk.
 */
#include "engine/ui/SpriteCatalog.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>

#include "engine/Log.h"

namespace engine::ui {

namespace {

constexpr std::string_view kDoubleDensity = "@2x";

// PNG stores its numbers with the highest byte first, so the bytes 0, 0, 1, 0 give 256 on every
// machine.
std::uint32_t ReadBigEndian(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// Width and height from a PNG file's signature and header chunk.
std::optional<SpriteInfo> ReadPngSize(const std::filesystem::path& file) {
  static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P',  'N',  'G',
                                                           '\r', '\n', 0x1A, '\n'};
  // Eight signature bytes, four of chunk length, the chunk type at 12, the width at 16 and the
  // height at 20. A shorter file fails the read.
  std::array<unsigned char, 24> header{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) return std::nullopt;
  if (std::string_view(reinterpret_cast<const char*>(header.data() + 12), 4) != "IHDR")
    return std::nullopt;
  return SpriteInfo{file, static_cast<int>(ReadBigEndian(header.data() + 16)),
                    static_cast<int>(ReadBigEndian(header.data() + 20))};
}

}  // namespace

void SpriteCatalog::AddFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // With the error code, a folder that can't be opened gives an empty loop instead of an
  // exception, and the check below logs it.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".png") continue;
    if (auto info = ReadPngSize(entry.path())) {
      std::string name = entry.path().stem().string();
      // A picture drawn at twice its size stays sharp on dense screens.
      if (name.ends_with(kDoubleDensity)) {
        name.resize(name.size() - kDoubleDensity.size());
        info->width /= 2;
        info->height /= 2;
      }
      Add(std::move(name), std::move(*info));
    } else
      LogWarning("Not a PNG picture: " + entry.path().string());
  }
  if (error)
    LogWarning("The picture folder " + folder.string() + " can't be read: " + error.message());
}

const SpriteInfo* SpriteCatalog::Find(std::string_view name) const {
  // The map's transparent comparison looks the view up without building a string.
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace engine::ui
