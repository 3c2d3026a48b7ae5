#include "exchange/ArchiveJson.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "hunt/Game.h"
#include "hunt/ShinyManager.h"

namespace glint {

namespace {

using nlohmann::json;

constexpr std::string_view kFormat = "glint-hunts";
// Counts past 9,999 are taken: a hunt counted with the limit switched off is held at 9,999 by
// the hunt state, not by the file.
constexpr int kCounterMax = ShinyManager::kCounterMaxPastLimit;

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

// The members added after the first version of the file: missing, they keep a fresh hunt's.
std::string OptionalText(const json& object, const std::string& path, const char* name) {
  return object.contains(name) ? TextMember(object, path, name) : std::string();
}

int OptionalInt(const json& object, const std::string& path, const char* name, int least,
                int fresh) {
  return object.contains(name)
             ? IntMember(object, path, name, least, std::numeric_limits<int>::max())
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
          .customOdds = OptionalInt(object, path, "customOdds", 1, HuntDetails::kDefaultCustomOdds),
          .customCharmRolls = OptionalInt(object, path, "customCharmRolls", 1,
                                          HuntDetails::kDefaultCustomCharmRolls)};
}

// Only what differs from a fresh hunt, so files of hunts without details read as before.
void WriteDetails(json& object, const HuntDetails& details) {
  if (!details.targetName.empty()) object["target"] = details.targetName;
  if (!details.huntNotes.empty()) object["notes"] = details.huntNotes;
  if (!details.phases.empty()) {
    json phases = json::array();
    for (const PhaseData& phase : details.phases)
      phases.push_back({{"name", phase.n}, {"encounters", phase.ch}, {"ended", phase.d}});
    object["phases"] = std::move(phases);
  }
  if (details.customOdds != HuntDetails::kDefaultCustomOdds)
    object["customOdds"] = details.customOdds;
  if (details.customCharmRolls != HuntDetails::kDefaultCustomCharmRolls)
    object["customCharmRolls"] = details.customCharmRolls;
}

bool FlagMember(const json& object, const std::string& path, const char* name) {
  const json& value = Member(object, path, name);
  if (!value.is_boolean()) throw Unfit{path + name + " is not true or false"};
  return value.get<bool>();
}

// The hunt's game and method must both be shipped ones: a hunt of an unknown game has no odds.
void CheckGameAndMode(const ShinyManager& games, const std::string& path, int game, int mode) {
  if (games.GetGame(game) == nullptr)
    throw Unfit{path + "game " + std::to_string(game) + " is no game of this app"};
  if (games.GetMode(game, mode) == nullptr)
    throw Unfit{path + "method " + std::to_string(mode) + " is no method of game " +
                std::to_string(game)};
}

// A chain is taken as the chain list keeps one: also with an empty name, or of a game or a
// method no longer shipped, which the list still shows.
HuntArchive::SavedChain ReadChain(const json& value, const std::string& path) {
  ObjectAt(value, path);
  const std::string prefix = path + ".";
  HuntArchive::SavedChain chain{
      .n = TextMember(value, prefix, "name"),
      .ch = IntMember(value, prefix, "encounters", 0, kCounterMax),
      .g = IntMember(value, prefix, "game", 0, std::numeric_limits<int>::max()),
      .m = IntMember(value, prefix, "method", 0, std::numeric_limits<int>::max()),
      .d = TextMember(value, prefix, "saved"),
      .t = TextMember(value, prefix, "duration")};
  chain.hd = ReadDetails(value, prefix);
  return chain;
}

HuntArchive::Hunt ReadHunt(const json& value, const std::string& path, const ShinyManager& games) {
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
  CheckGameAndMode(games, prefix, hunt.game, hunt.mode);
  return hunt;
}

json HuntJson(const HuntArchive::Hunt& hunt) {
  json object = {{"game", hunt.game},
                 {"method", hunt.mode},
                 {"encounters", hunt.chain},
                 {"shinyCharm", hunt.shinyCharm},
                 {"seconds", hunt.seconds}};
  if (hunt.paused) object["paused"] = true;
  WriteDetails(object, hunt.details);
  return object;
}

HuntArchive ReadDocument(const json& document, const ShinyManager& games) {
  if (!document.is_object()) throw Unfit{"the file is not a JSON object"};
  const json& format = Member(document, "", "format");
  if (format != kFormat) throw Unfit{"format is not \"" + std::string(kFormat) + "\""};
  const json& version = Member(document, "", "version");
  if (!version.is_number_integer()) throw Unfit{"version is not a whole number"};
  if (version.get<long long>() != kArchiveVersion)
    throw Unfit{"version " + version.dump() + " is not one this app reads (it reads " +
                std::to_string(kArchiveVersion) + ")"};
  const json& chains = Member(document, "", "chains");
  if (!chains.is_array()) throw Unfit{"chains is not a list"};
  HuntArchive archive;
  archive.chains.reserve(chains.size());
  for (std::size_t index = 0; index < chains.size(); ++index)
    archive.chains.push_back(ReadChain(chains[index], "chains[" + std::to_string(index) + "]"));
  archive.hunt = ReadHunt(Member(document, "", "hunt"), "hunt", games);
  if (document.contains("keptHunts")) {
    const json& kept = document.at("keptHunts");
    if (!kept.is_array()) throw Unfit{"keptHunts is not a list"};
    for (std::size_t index = 0; index < kept.size(); ++index)
      archive.keptHunts.push_back(
          ReadHunt(kept[index], "keptHunts[" + std::to_string(index) + "]", games));
  }
  return archive;
}

}  // namespace

std::string ArchiveToJson(const HuntArchive& archive) {
  json chains = json::array();
  for (const HuntArchive::SavedChain& chain : archive.chains) {
    json entry = {{"name", chain.n},   {"encounters", chain.ch}, {"game", chain.g},
                  {"method", chain.m}, {"saved", chain.d},       {"duration", chain.t}};
    WriteDetails(entry, chain.hd);
    chains.push_back(std::move(entry));
  }
  json document = {{"format", kFormat},
                   {"version", kArchiveVersion},
                   {"chains", std::move(chains)},
                   {"hunt", HuntJson(archive.hunt)}};
  if (!archive.keptHunts.empty()) {
    json kept = json::array();
    for (const HuntArchive::Hunt& hunt : archive.keptHunts) kept.push_back(HuntJson(hunt));
    document["keptHunts"] = std::move(kept);
  }
  // A name cut by the keyboard mid-character is kept with a replacement mark rather than
  // refusing the whole export.
  return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

ArchiveRead ReadArchiveJson(std::string_view text, const ShinyManager& games) {
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) return {.archive = std::nullopt, .error = "the file is not JSON"};
  try {
    return {.archive = ReadDocument(document, games), .error = {}};
  } catch (const Unfit& unfit) {
    return {.archive = std::nullopt, .error = unfit.reason};
  }
}

}  // namespace glint
