/*
 * Works out what the cloud copy has that this device lacks: chains without a counterpart here, and
 * a differing hunt turned into a chain. Both functions only compute results and change neither
 * copy.
 */
#include "chains/CopiesMerge.h"

#include <map>
#include <tuple>

#include "chains/ChainTexts.h"

namespace glint {

namespace {
// Orders chains by every field, so that a hundred thousand on each side match in n log n.
struct ByFields {
  bool operator()(const SavedChain* a, const SavedChain* b) const {
    return std::tie(a->n, a->ch, a->g, a->m, a->d, a->t) <
           std::tie(b->n, b->ch, b->g, b->m, b->d, b->t);
  }
};
}  // namespace

std::vector<SavedChain> ChainsMissingHere(const std::vector<SavedChain>& local,
                                          const std::vector<SavedChain>& cloud) {
  // Counts copies instead of noting presence, so duplicates survive: two equal chains here and
  // three in the cloud leave one missing. The keys point into `local`, which must stay unchanged
  // meanwhile.
  std::map<const SavedChain*, int, ByFields> unmatched;
  for (const SavedChain& chain : local) ++unmatched[&chain];
  std::vector<SavedChain> missing;
  for (const SavedChain& chain : cloud) {
    const auto found = unmatched.find(&chain);
    if (found != unmatched.end() && found->second > 0)
      --found->second;
    else
      missing.push_back(chain);
  }
  return missing;
}

std::optional<SavedChain> LostHuntChain(const HuntCopy& kept, const HuntCopy& lost,
                                        const std::string& name, const std::string& date) {
  // Either encounters or time is enough to keep a hunt: 0 encounters with 90 seconds still becomes
  // a chain, timed "00:01:30".
  if (lost == kept || (lost.chain <= 0 && lost.seconds <= 0)) return std::nullopt;
  return SavedChain{.n = name,
                    .ch = lost.chain,
                    .g = lost.game,
                    .m = lost.mode,
                    .d = date,
                    .t = DurationText(lost.seconds)};
}

}  // namespace glint
