// Feeds arbitrary bytes to the archive reader. Besides sanitizer findings, it traps when a refusal
// gives no reason or a taken archive holds a member the hunt or the chain list cannot take.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "exchange/ArchiveReader.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// Two games, the first with two methods, the second with one.
class SmallCatalogue final : public glint::KnownHunts {
 public:
  bool HasGame(int game) const override { return game == 0 || game == 1; }
  bool HasMode(int game, int mode) const override {
    return (game == 0 && (mode == 0 || mode == 1)) || (game == 1 && mode == 0);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const SmallCatalogue known;
  const glint::ArchiveRead read =
      glint::ReadArchive(std::string_view(reinterpret_cast<const char*>(data), size), known);
  if (!read.archive) {
    Check(!read.error.empty());
    return 0;
  }
  Check(read.error.empty());
  for (const glint::HuntArchive::SavedChain& chain : read.archive->chains)
    Check(chain.ch >= 0 && chain.ch <= 9999 && chain.g >= 0 && chain.m >= 0);
  const glint::HuntArchive::Hunt& hunt = read.archive->hunt;
  Check(known.HasMode(hunt.game, hunt.mode) && hunt.chain >= 0 && hunt.chain <= 9999 &&
        hunt.seconds >= 0);
  return 0;
}
