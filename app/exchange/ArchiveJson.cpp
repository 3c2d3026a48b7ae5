#include "exchange/ArchiveJson.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/UtcMoment.h"
#include "hunt/Game.h"
#include "hunt/ShinyManager.h"

namespace glint {

namespace {

using nlohmann::json;

constexpr std::string_view kFormat = "glint-hunts";
constexpr int kCounterMax = 9999;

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

// The hunt's game and method must both be shipped ones: a hunt of an unknown game has no odds.
void CheckGameAndMode(const ShinyManager& games, const std::string& path, int game, int mode) {
  if (games.GetGame(game) == nullptr)
    throw Unfit{path + "game " + std::to_string(game) + " is no game of this app"};
  if (games.GetMode(game, mode) == nullptr)
    throw Unfit{path + "method " + std::to_string(mode) + " is no method of game " +
                std::to_string(game)};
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
          .u = MomentMember(value, prefix, "savedUtc")};
}

HuntArchive::Hunt ReadHunt(const json& value, const ShinyManager& games) {
  ObjectAt(value, "hunt");
  const std::string prefix = "hunt.";
  HuntArchive::Hunt hunt{
      .game = IntMember(value, prefix, "game", 0, std::numeric_limits<int>::max()),
      .mode = IntMember(value, prefix, "method", 0, std::numeric_limits<int>::max()),
      .chain = IntMember(value, prefix, "encounters", 0, kCounterMax),
      .shinyCharm = FlagMember(value, prefix, "shinyCharm"),
      .seconds = IntMember(value, prefix, "seconds", 0, std::numeric_limits<int>::max())};
  CheckGameAndMode(games, prefix, hunt.game, hunt.mode);
  return hunt;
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
  archive.hunt = ReadHunt(Member(document, "", "hunt"), games);
  return archive;
}

}  // namespace

std::string ArchiveToJson(const HuntArchive& archive) {
  json chains = json::array();
  for (const HuntArchive::SavedChain& chain : archive.chains) {
    json saved = {{"name", chain.n},   {"encounters", chain.ch}, {"game", chain.g},
                  {"method", chain.m}, {"saved", chain.d},       {"duration", chain.t}};
    if (!chain.u.empty()) saved["savedUtc"] = chain.u;
    chains.push_back(std::move(saved));
  }
  const json document = {{"format", kFormat},
                         {"version", kArchiveVersion},
                         {"chains", std::move(chains)},
                         {"hunt",
                          {{"game", archive.hunt.game},
                           {"method", archive.hunt.mode},
                           {"encounters", archive.hunt.chain},
                           {"shinyCharm", archive.hunt.shinyCharm},
                           {"seconds", archive.hunt.seconds}}}};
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
