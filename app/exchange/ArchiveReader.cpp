#include "exchange/ArchiveReader.h"

#include <array>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/UtcMoment.h"
#include "hunt/ShinyManager.h"

namespace glint {

namespace {

using nlohmann::json;

// Counts past 9,999 are taken: a hunt counted with the limit switched off is held at 9,999 by
// the hunt state, not by the file.
constexpr int kCounterMax = ShinyManager::kCounterMaxPastLimit;
// The members after the first six (a chain's) or five (a hunt's) came later and may be missing.
constexpr std::array<std::string_view, 12> kChainMembers = {
    "name",   "encounters", "game",   "method",     "saved",            "duration",
    "target", "notes",      "phases", "customOdds", "customCharmRolls", "savedUtc"};
constexpr std::array<std::string_view, 11> kHuntMembers = {
    "game",  "method", "encounters", "shinyCharm", "seconds",         "target",
    "notes", "phases", "customOdds", "paused",     "customCharmRolls"};
constexpr std::array<std::string_view, 5> kDocumentMembers = {"format", "version", "chains", "hunt",
                                                              "keptHunts"};

// A failed check carries the member's path and what is wrong with it.
struct Unfit {
  std::string reason;
};

const json& Member(const json& object, const std::string& path, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) throw Unfit{path + name + " is missing"};
  return *found;
}

const json& ObjectAt(const json& value, const std::string& path) {
  if (!value.is_object()) throw Unfit{path + " is not an object"};
  return value;
}

int IntMember(const json& object, const std::string& path, const char* name, int least, int most) {
  const json& value = Member(object, path, name);
  if (!value.is_number_integer()) throw Unfit{path + name + " is not a whole number"};
  const auto number = value.get<long long>();
  if (number < least || number > most)
    throw Unfit{path + name + " is " + std::to_string(number) + ", outside " +
                std::to_string(least) + ".." + std::to_string(most)};
  return static_cast<int>(number);
}

std::string TextMember(const json& object, const std::string& path, const char* name) {
  const json& value = Member(object, path, name);
  if (!value.is_string()) throw Unfit{path + name + " is not a text"};
  return value.get<std::string>();
}

bool FlagMember(const json& object, const std::string& path, const char* name) {
  const json& value = Member(object, path, name);
  if (!value.is_boolean()) throw Unfit{path + name + " is not true or false"};
  return value.get<bool>();
}

// The saved instant is optional, as chains saved before it was kept have none; one given must
// be an instant, or the list would show its text as a date.
std::string MomentMember(const json& object, const std::string& path, const char* name) {
  if (!object.contains(name)) return {};
  std::string text = TextMember(object, path, name);
  if (!engine::ParseUtcMoment(text))
    throw Unfit{path + name + " is not a UTC instant such as 2027-01-02T22:34:05Z"};
  return text;
}

// The members added after the first version of the file: missing, they keep a fresh hunt's.
std::string OptionalText(const json& object, const std::string& path, const char* name) {
  return object.contains(name) ? TextMember(object, path, name) : std::string();
}

int OptionalInt(const json& object, const std::string& path, const char* name, int fresh) {
  return object.contains(name) ? IntMember(object, path, name, 1, std::numeric_limits<int>::max())
                               : fresh;
}

std::vector<PhaseData> ReadPhases(const json& object, const std::string& path) {
  std::vector<PhaseData> phases;
  if (!object.contains("phases")) return phases;
  const json& list = object.at("phases");
  if (!list.is_array()) throw Unfit{path + "phases is not a list"};
  for (std::size_t index = 0; index < list.size(); ++index) {
    const std::string at = path + "phases[" + std::to_string(index) + "]";
    ObjectAt(list[index], at);
    phases.push_back({.n = OptionalText(list[index], at + ".", "name"),
                      .ch = IntMember(list[index], at + ".", "encounters", 0, kCounterMax),
                      .d = OptionalText(list[index], at + ".", "ended")});
  }
  return phases;
}

HuntDetails ReadDetails(const json& object, const std::string& path) {
  return {.targetName = OptionalText(object, path, "target"),
          .huntNotes = OptionalText(object, path, "notes"),
          .phases = ReadPhases(object, path),
          .customOdds = OptionalInt(object, path, "customOdds", HuntDetails::kDefaultCustomOdds),
          .customCharmRolls =
              OptionalInt(object, path, "customCharmRolls", HuntDetails::kDefaultCustomCharmRolls)};
}

// A chain is taken as the chain list keeps one: also with an empty name, or of a game or a
// method no longer shipped, which the list still shows.
HuntArchive::SavedChain ReadChain(const json& value, const std::string& path) {
  ObjectAt(value, path);
  const std::string prefix = path + ".";
  return {.n = TextMember(value, prefix, "name"),
          .ch = IntMember(value, prefix, "encounters", 0, kCounterMax),
          .g = IntMember(value, prefix, "game", 0, std::numeric_limits<int>::max()),
          .m = IntMember(value, prefix, "method", 0, std::numeric_limits<int>::max()),
          .d = TextMember(value, prefix, "saved"),
          .t = TextMember(value, prefix, "duration"),
          .hd = ReadDetails(value, prefix),
          .u = MomentMember(value, prefix, "savedUtc")};
}

// A hunt's game and method must both be known ones: a hunt of an unknown game has no odds.
HuntArchive::Hunt ReadHunt(const json& value, const std::string& path, const KnownHunts& known) {
  ObjectAt(value, path);
  const std::string prefix = path + ".";
  HuntArchive::Hunt hunt{
      .game = IntMember(value, prefix, "game", 0, std::numeric_limits<int>::max()),
      .mode = IntMember(value, prefix, "method", 0, std::numeric_limits<int>::max()),
      .chain = IntMember(value, prefix, "encounters", 0, kCounterMax),
      .shinyCharm = FlagMember(value, prefix, "shinyCharm"),
      .seconds = IntMember(value, prefix, "seconds", 0, std::numeric_limits<int>::max()),
      .details = ReadDetails(value, prefix),
      .paused = value.contains("paused") && FlagMember(value, prefix, "paused")};
  if (!known.HasGame(hunt.game))
    throw Unfit{prefix + "game " + std::to_string(hunt.game) + " is no game of this app"};
  if (!known.HasMode(hunt.game, hunt.mode))
    throw Unfit{prefix + "method " + std::to_string(hunt.mode) + " is no method of game " +
                std::to_string(hunt.game)};
  return hunt;
}

template <std::size_t N>
bool IsOneOf(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::string_view known : names)
    if (known == name) return true;
  return false;
}

// The parser's events, kept only where the archive uses them: the document's own members, each
// chain while it is checked, and the hunt. A value anywhere else is skipped as it passes, and
// of an object or a list where a plain value belongs only the kind is kept, which is all that
// its check needs.
class ArchiveEvents {
 public:
  bool null() { return Scalar(json(nullptr)); }
  bool boolean(bool value) { return Scalar(json(value)); }
  bool number_integer(json::number_integer_t value) { return Scalar(json(value)); }
  bool number_unsigned(json::number_unsigned_t value) { return Scalar(json(value)); }
  bool number_float(json::number_float_t value, const json::string_t&) {
    return Scalar(json(value));
  }
  bool string(json::string_t& value) { return Scalar(json(std::move(value))); }
  bool binary(json::binary_t&) { return false; }
  bool start_object(std::size_t) { return Open(json::object()); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool key(json::string_t& name) {
    if (skipped_ > 0) return true;
    if (capture_.empty())
      key_ = std::move(name);
    else
      capturedKey_ = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

  bool tooDeep() const { return tooDeep_; }

  // The archive, checked in the order of its members' importance, whatever their order in the
  // text.
  HuntArchive Archive(const KnownHunts& known) {
    if (!isObject_) throw Unfit{"the file is not a JSON object"};
    const json& format = Member(document_, "", "format");
    if (format != kArchiveFormat)
      throw Unfit{"format is not \"" + std::string(kArchiveFormat) + "\""};
    const json& version = Member(document_, "", "version");
    if (!version.is_number_integer()) throw Unfit{"version is not a whole number"};
    if (version.get<long long>() != kArchiveVersion)
      throw Unfit{"version " + version.dump() + " is not one this app reads (it reads " +
                  std::to_string(kArchiveVersion) + ")"};
    if (!Member(document_, "", "chains").is_array()) throw Unfit{"chains is not a list"};
    if (chainFault_) throw Unfit{*chainFault_};
    HuntArchive archive;
    archive.hunt = ReadHunt(Member(document_, "", "hunt"), "hunt", known);
    if (document_.contains("keptHunts")) {
      const json& kept = document_.at("keptHunts");
      if (!kept.is_array()) throw Unfit{"keptHunts is not a list"};
      for (std::size_t index = 0; index < kept.size(); ++index)
        archive.keptHunts.push_back(
            ReadHunt(kept[index], "keptHunts[" + std::to_string(index) + "]", known));
    }
    archive.chains = std::move(chains_);
    return archive;
  }

 private:
  // What the open value is to the archive.
  enum class Place { kDocument, kChains, kChain, kHunt };

  // A value that is whole when met: kept where it belongs.
  bool Scalar(json value) {
    if (skipped_ > 0) return true;
    if (capture_.empty())
      Keep(std::move(value));
    else
      AddToCapture(std::move(value));
    return true;
  }

  // The phases of a chain or a hunt, and the kept hunts, are small and nest: each is kept as a
  // whole tree, then checked like the rest.
  bool CapturesWhole() const {
    if (places_.empty()) return false;
    switch (places_.back()) {
      case Place::kDocument:
        return key_ == "keptHunts";
      case Place::kChain:
      case Place::kHunt:
        return key_ == "phases";
      case Place::kChains:
        return false;
    }
    return false;
  }

  // Adds the value to the open container of the tree being kept; the new element is returned.
  json& AddToCapture(json value) {
    json& container = *capture_.back();
    if (container.is_object()) return container[capturedKey_] = std::move(value);
    container.push_back(std::move(value));
    return container.back();
  }

  bool Open(json empty) {
    if (++depth_ > kDeepestArchiveNesting) {
      tooDeep_ = true;
      return false;
    }
    if (skipped_ > 0) {
      ++skipped_;
      return true;
    }
    if (!capture_.empty()) {
      capture_.push_back(&AddToCapture(std::move(empty)));
      return true;
    }
    if (CapturesWhole()) {
      captured_ = std::move(empty);
      capture_.push_back(&captured_);
      return true;
    }
    const std::optional<Place> inside = PlaceInside(empty.is_object());
    Keep(std::move(empty));
    if (inside)
      places_.push_back(*inside);
    else
      skipped_ = 1;
    return true;
  }

  bool Close() {
    --depth_;
    if (skipped_ > 0) {
      --skipped_;
      return true;
    }
    if (!capture_.empty()) {
      capture_.pop_back();
      if (capture_.empty()) Keep(std::move(captured_));
      return true;
    }
    const Place closed = places_.back();
    places_.pop_back();
    if (closed == Place::kChain) TakeChain();
    return true;
  }

  // Where an object or a list that opens now is read into; none when only its kind is kept.
  std::optional<Place> PlaceInside(bool object) const {
    if (places_.empty()) return object ? std::optional(Place::kDocument) : std::nullopt;
    switch (places_.back()) {
      case Place::kDocument:
        if (key_ == "chains" && !object) return Place::kChains;
        if (key_ == "hunt" && object) return Place::kHunt;
        return std::nullopt;
      case Place::kChains:
        return object ? std::optional(Place::kChain) : std::nullopt;
      case Place::kChain:
      case Place::kHunt:
        return std::nullopt;
    }
    return std::nullopt;
  }

  void Keep(json value) {
    if (places_.empty()) {
      isObject_ = value.is_object();
      return;
    }
    switch (places_.back()) {
      case Place::kDocument:
        if (!IsOneOf(kDocumentMembers, key_)) return;
        // A member given twice counts by its last value, as in any JSON object.
        if (key_ == "chains") StartChains();
        document_[key_] = std::move(value);
        return;
      case Place::kChains:
        chain_ = std::move(value);
        if (!chain_.is_object()) TakeChain();
        return;
      case Place::kChain:
        if (IsOneOf(kChainMembers, key_)) chain_[key_] = std::move(value);
        return;
      case Place::kHunt:
        if (IsOneOf(kHuntMembers, key_)) document_["hunt"][key_] = std::move(value);
        return;
    }
  }

  void StartChains() {
    chains_.clear();
    chainFault_.reset();
    chainIndex_ = 0;
  }

  // Checks the chain just read; after the first unfit one, the others are only counted.
  void TakeChain() {
    const std::string path = "chains[" + std::to_string(chainIndex_++) + "]";
    if (!chainFault_) {
      try {
        chains_.push_back(ReadChain(chain_, path));
      } catch (const Unfit& unfit) {
        chainFault_ = unfit.reason;
        chains_.clear();
      }
    }
    chain_ = nullptr;
  }

  std::vector<Place> places_;
  std::string key_;
  // How deep the parser is, and how deep inside a value that is skipped.
  std::size_t depth_ = 0;
  std::size_t skipped_ = 0;
  bool tooDeep_ = false;
  bool isObject_ = false;
  // The document's members; of chains only the kind, the chains themselves are below.
  json document_ = json::object();
  json chain_;
  // The tree being kept whole, its open containers from the root, and the member being read in
  // the innermost of them.
  json captured_;
  std::vector<json*> capture_;
  std::string capturedKey_;
  std::vector<HuntArchive::SavedChain> chains_;
  std::size_t chainIndex_ = 0;
  std::optional<std::string> chainFault_;
};

}  // namespace

ArchiveRead ReadArchive(std::string_view text, const KnownHunts& known) {
  ArchiveEvents events;
  if (!json::sax_parse(text.begin(), text.end(), &events)) {
    if (events.tooDeep())
      return {.archive = std::nullopt,
              .error = "the file nests deeper than " + std::to_string(kDeepestArchiveNesting) +
                       " levels"};
    return {.archive = std::nullopt, .error = "the file is not JSON"};
  }
  try {
    return {.archive = events.Archive(known), .error = {}};
  } catch (const Unfit& unfit) {
    return {.archive = std::nullopt, .error = unfit.reason};
  }
}

}  // namespace glint
