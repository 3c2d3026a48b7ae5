/*
 * Turns a decoded document into save records, refusing what does not fit with a LegacyReadError,
 * so a caller gets a whole record or none. ReadAnyFormat chooses the reader by the root's class,
 * while ReadFirstFormat accepts the first format alone; both hand back a GameData_1_3, converting
 * an older record through that type's constructor. Each record reader checks the class, takes the
 * members by name through a MemberReader and leaves the chains to ReadChains, which bounds their
 * number and their text.
 */
#include "persistence/legacy/LegacyRecordReader.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/legacy/LegacyReadError.h"
#include "persistence/legacy/LegacySaveFile.h"
#include "persistence/legacy/MemberReader.h"

namespace glint {

namespace {
// The source given to errors first raised here; ReadChains keeps the original source when it
// rethrows one.
constexpr const char* kSource = "legacy records";
constexpr std::string_view kChainData = "ChainData";
constexpr std::string_view kGameData = "GameData";
constexpr std::string_view kGameData_1_3 = "GameData_1_3";
// Far above any real save, which holds hundreds of chains. A shared reference lets five bytes of
// the file stand for a whole chain, so the file's size does not bound what it expands to.
constexpr std::size_t kMaxChains = 100'000;
// The chains' texts together, a shared text counted at each use: no more than a file may hold.
constexpr std::size_t kMaxTextBytes = LegacySaveFile::kMaxBytes;

// The whole name must match: 'GameData_1_3' is refused where 'GameData' is expected, though one
// begins with the other.
void RequireClass(const nrbf::Object& object, std::string_view className) {
  if (object.class_name() != className)
    throw LegacyReadError(kSource, "expected an object of class '" + std::string(className) +
                                       "', found one of class '" + object.class_name() + "'");
}

// Counts bytes, with a null text adding 0 just as an empty one does: name "abc", mode null, time
// "1:00" and date "" make 3 + 0 + 4 + 0 = 7.
std::size_t TextBytes(const ChainData& chain) {
  std::size_t bytes = 0;
  for (const std::optional<std::string>* text :
       {&chain.name, &chain.mode, &chain.time, &chain.date})
    bytes += (*text) ? (*text)->size() : 0;
  return bytes;
}

// The chains of the `chains` member, in order. None for a null array; a null element stands for
// no chain and is left out. Refused past the bounds above, before it takes the memory.
std::optional<std::vector<ChainData>> ReadChains(const MemberReader& members) {
  const nrbf::Array* array = members.Array("chains");
  if (array == nullptr) return std::nullopt;
  const auto elements = array->elements();
  // Counted before any chain is built, and without the nulls: 100,000 chains pass however many
  // nulls lie between them, and 100,001 are refused.
  const std::size_t count = static_cast<std::size_t>(
      std::count_if(elements.begin(), elements.end(),
                    [](const nrbf::Value& element) { return !element.IsNull(); }));
  if (count > kMaxChains)
    throw LegacyReadError(kSource, "'chains' holds " + std::to_string(count) +
                                       " chains, more than the " + std::to_string(kMaxChains) +
                                       " a save file can hold");
  // Not reserved from the array's length: a few bytes of null runs can claim millions of
  // elements.
  std::vector<ChainData> chains;
  std::size_t textBytes = 0;
  // The index runs over nulls too, so an error gives the position in the file: with a chain, a
  // null and a bad element, it names element 2 although only one chain has been kept.
  for (std::size_t index = 0; index < array->size(); ++index) {
    const nrbf::Value& element = array->elements()[index];
    if (element.IsNull()) continue;
    // Errors from inside a chain are rethrown with the element's index in front, since the inner
    // message alone would not say which chain was at fault.
    try {
      const nrbf::Object* object = element.AsObject();
      if (object == nullptr)
        throw LegacyReadError(kSource, "expected an object of class 'ChainData', found " +
                                           std::string(nrbf::Name(element.kind())));
      chains.push_back(ReadChainData(*object));
    } catch (const LegacyReadError& error) {
      throw LegacyReadError(error.source(),
                            "element " + std::to_string(index) + " of 'chains': " + error.what());
    }
    // Checked after each chain, so reading stops at the first one that takes the total past the
    // limit; a total equal to the limit is accepted.
    textBytes += TextBytes(chains.back());
    if (textBytes > kMaxTextBytes)
      throw LegacyReadError(kSource, "the texts of 'chains' up to element " +
                                         std::to_string(index) + " take more than the " +
                                         std::to_string(kMaxTextBytes) +
                                         " bytes a save file can hold");
  }
  return chains;
}

// A document's root may be a value other than an object, which is refused here by the name of its
// kind. The reference is reached through the document, so use it only while the document lives.
const nrbf::Object& RootObject(const nrbf::Document& document) {
  const nrbf::Object* root = document.root_object();
  if (root == nullptr)
    throw LegacyReadError(
        kSource,
        "the root is " + std::string(nrbf::Name(document.root().kind())) + ", not a save record");
  return *root;
}
}  // namespace

ChainData ReadChainData(const nrbf::Object& object) {
  RequireClass(object, kChainData);
  const MemberReader members(object);
  return ChainData{.name = members.Text("name"),
                   .lenght = members.Int32("lenght"),
                   .game = members.Int32("game"),
                   .mode = members.Text("mode"),
                   .time = members.Text("time"),
                   .date = members.Text("date")};
}

// Every field is assigned from the file, so no default of the struct shows through. A field added
// to GameData must be read here as well, or it would silently keep its default.
GameData ReadGameData(const nrbf::Object& object) {
  RequireClass(object, kGameData);
  const MemberReader members(object);
  GameData record;
  record.chain = members.Int32("chain");
  record.pp = members.Int32("pp");
  record.sound = members.Boolean("sound");
  record.timeStarted = members.Int64("timeStarted");
  record.timeQuit = members.Int64("timeQuit");
  record.timerStarted = members.Boolean("timerStarted");
  record.secondsReduce = members.Double("secondsReduce");
  record.timeWithoutAdd = members.Int32("timeWithoutAdd");
  record.view1Selected = members.Boolean("view1Selected");
  record.gameSelected = members.Int32("gameSelected");
  record.modeSelected = members.Int32("modeSelected");
  record.shiny_charm_on = members.Boolean("shiny_charm_on");
  record.rated = members.Boolean("rated");
  record.chains = ReadChains(members);
  return record;
}

GameData_1_3 ReadGameData_1_3(const nrbf::Object& object) {
  RequireClass(object, kGameData_1_3);
  const MemberReader members(object);
  GameData_1_3 record;
  record.chain = members.Int32("chain");
  record.pp = members.Int32("pp");
  record.view1Selected = members.Boolean("view1Selected");
  record.timeStarted = members.Int64("timeStarted");
  record.timeQuit = members.Int64("timeQuit");
  record.timerStarted = members.Boolean("timerStarted");
  record.secondsReduce = members.Double("secondsReduce");
  record.timeWithoutAdd = members.Int32("timeWithoutAdd");
  record.gameSelected = members.Int32("gameSelected");
  record.modeSelected = members.Int32("modeSelected");
  record.shiny_charm_on = members.Boolean("shiny_charm_on");
  record.rated = members.Boolean("rated");
  // Replaces the default empty list, so a null array in the file ends as none and stays distinct
  // from an array without chains.
  record.chains = ReadChains(members);
  record.language = members.Int32("language");
  record.percentage = members.Boolean("percentage");
  record.sound = members.Boolean("sound");
  return record;
}

// Tests for the same two classes that ReadAnyFormat accepts, without throwing, so keep the two in
// step. True speaks only for the root's class: reading the members may still fail.
bool HoldsSaveRecord(const nrbf::Document& document) {
  const nrbf::Object* root = document.root_object();
  return root != nullptr &&
         (root->class_name() == kGameData_1_3 || root->class_name() == kGameData);
}

GameData_1_3 ReadAnyFormat(const nrbf::Document& document) {
  const nrbf::Object& root = RootObject(document);
  if (root.class_name() == kGameData_1_3) return ReadGameData_1_3(root);
  // The older record goes through the converting constructor: one with chain 120, sound true and
  // rated true comes out with chain 120, sound true, rated false, language 0 and percentage false.
  if (root.class_name() == kGameData) return GameData_1_3(ReadGameData(root));
  throw LegacyReadError(kSource, "the root object is of class '" + root.class_name() +
                                     "', not 'GameData_1_3' or 'GameData'");
}

// A 'GameData_1_3' root, which ReadAnyFormat takes, is refused here by the class check in
// ReadGameData.
GameData_1_3 ReadFirstFormat(const nrbf::Document& document) {
  return GameData_1_3(ReadGameData(RootObject(document)));
}

}  // namespace glint
