/*
 * Builds binary save streams from lists of named members. The record functions turn a GameData or
 * GameData_1_3 into such a list, and SaveStream passes it to a GraphWriter, which writes the root
 * first and then works through a queue of arrays and objects met on the way. Ids are given out
 * from one counter at the moment something is first referred to, so the order of the calls decides
 * the bytes.
 */
#include "SaveStream.h"

#include <deque>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "StreamBuilder.h"

namespace glint::test {

namespace {

using nrbf::PrimitiveType;

constexpr const char* kLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The root object has id 1 and the library 2, which leaves 3 as the first id for anything else.
constexpr std::int32_t kLibraryId = 2;

// An absent text becomes a null reference, while an empty text stays a real string.
MemberValue Text(const std::optional<std::string>& text) {
  if (text) return *text;
  return NullText{};
}

// Gives the type a member is declared with. Nulls are declared like the values they stand in for,
// so a chain with a null name keeps the same layout as one with a name.
nrbf_test::Field Declaration(const Member& member) {
  struct Declare {
    const std::string& name;
    nrbf_test::Field operator()(bool) const {
      return nrbf_test::Prim(name, PrimitiveType::kBoolean);
    }
    nrbf_test::Field operator()(std::int32_t) const {
      return nrbf_test::Prim(name, PrimitiveType::kInt32);
    }
    nrbf_test::Field operator()(std::int64_t) const {
      return nrbf_test::Prim(name, PrimitiveType::kInt64);
    }
    nrbf_test::Field operator()(double) const {
      return nrbf_test::Prim(name, PrimitiveType::kDouble);
    }
    nrbf_test::Field operator()(const std::string&) const { return nrbf_test::StringField(name); }
    nrbf_test::Field operator()(NullText) const { return nrbf_test::StringField(name); }
    nrbf_test::Field operator()(const ChainArray&) const { return ArrayField(); }
    nrbf_test::Field operator()(NullArray) const { return ArrayField(); }

    // BinaryTypeEnum Class, with the type name and its library.
    nrbf_test::Field ArrayField() const {
      nrbf_test::Field field{name, 4, {}};
      const std::string type = "ChainData[]";
      // One length byte is enough for these 11 characters. With the name and the four id bytes
      // after it, the info is 16 bytes long.
      field.info.push_back(static_cast<std::uint8_t>(type.size()));
      field.info.insert(field.info.end(), type.begin(), type.end());
      // The library id goes low byte first: 2 becomes 02 00 00 00.
      for (int shift = 0; shift < 32; shift += 8)
        field.info.push_back(static_cast<std::uint8_t>(kLibraryId >> shift));
      return field;
    }
  };
  return std::visit(Declare{member.name}, member.value);
}

// Lays out the object graph in the serialiser's order: object ids are handed out as objects
// are first met, each referenced array or object is written after the object that refers to
// it, and a class's layout is written once and then reused by id.
class GraphWriter {
 public:
  explicit GraphWriter(Strings sharing) : sharing_(sharing) {}

  // Call it once per writer, since the stream, the queue and the known strings and layouts are not
  // reset.
  std::vector<std::uint8_t> Write(const std::string& rootClass,
                                  const std::vector<Member>& members) {
    stream_.Header(1).Library(kLibraryId, kLibrary);
    // If the root's only reference is an array of two distinct chains, the array gets 3, the
    // chains 4 and 5, and their texts start at 6.
    nextId_ = kLibraryId + 1;
    WriteObject(1, ChainObject{rootClass, members});
    // First in, first out: writing an array queues its elements behind whatever already waits, so
    // the loop ends only when nothing new was referred to.
    while (!pending_.empty()) {
      Pending next = std::move(pending_.front());
      pending_.pop_front();
      if (const ChainArray* array = std::get_if<ChainArray>(&next.node))
        WriteArray(next.id, *array);
      else
        WriteObject(next.id, std::get<ChainObject>(next.node));
    }
    stream_.End();
    return stream_.bytes();
  }

 private:
  struct Pending {
    std::int32_t id;
    std::variant<ChainArray, ChainObject> node;
  };

  // The first object of a layout writes the full declaration; a later one names that object's id
  // and gives only its values.
  void WriteObject(std::int32_t id, const ChainObject& object) {
    std::vector<nrbf_test::Field> fields;
    std::string layout = object.className;
    // Objects share a layout when their class declares the same members with the same types.
    for (const Member& member : object.members) {
      fields.push_back(Declaration(member));
      // The key joins class name, member names and declared types, so editing the member list of
      // one chain gives it a declaration of its own.
      layout += "|" + member.name + ":" + std::to_string(fields.back().binary);
      layout.append(fields.back().info.begin(), fields.back().info.end());
    }
    if (auto known = layouts_.find(layout); known != layouts_.end()) {
      stream_.ClassWithId(id, known->second);
    } else {
      layouts_.emplace(layout, id);
      stream_.ClassTyped(id, object.className, fields, kLibraryId);
    }
    // The values carry no names, so they must follow in the same order as the declared fields.
    for (const Member& member : object.members) WriteValue(member.value);
  }

  // The variant holds one alternative, so exactly one of these branches writes. Primitives are
  // bare bytes, strings are written in place, and an array leaves only a reference here.
  void WriteValue(const MemberValue& value) {
    if (const bool* v = std::get_if<bool>(&value)) stream_.U8(*v ? 1 : 0);
    if (const std::int32_t* v = std::get_if<std::int32_t>(&value)) stream_.I32(*v);
    if (const std::int64_t* v = std::get_if<std::int64_t>(&value)) stream_.I64(*v);
    if (const double* v = std::get_if<double>(&value)) stream_.F64(*v);
    if (const std::string* v = std::get_if<std::string>(&value)) WriteString(*v);
    if (std::holds_alternative<NullText>(value) || std::holds_alternative<NullArray>(value))
      stream_.Null();
    if (const ChainArray* v = std::get_if<ChainArray>(&value)) stream_.Ref(Defer(*v));
  }

  void WriteString(const std::string& text) {
    if (sharing_ == Strings::kShared) {
      if (auto seen = stringIds_.find(text); seen != stringIds_.end()) {
        // The serialiser that wrote the fixtures spends an id on every reference too.
        ++nextId_;
        stream_.Ref(seen->second);
        return;
      }
    }
    const std::int32_t id = nextId_++;
    // emplace keeps an existing entry, so a text maps to its first id. With distinct strings the
    // map is filled but not consulted.
    stringIds_.emplace(text, id);
    stream_.ObjectString(id, text);
  }

  void WriteArray(std::int32_t id, const ChainArray& array) {
    // BinaryArray: single, rank 1, the length, elements of class ChainData.
    stream_.U8(nrbf_test::rec::kBinaryArray).I32(id).U8(0).I32(1);
    // The length counts null elements too, although a run of them takes a single record.
    stream_.I32(static_cast<std::int32_t>(array.elements.size()));
    stream_.U8(4).Str("ChainData").I32(kLibraryId);
    // Known objects are kept per array, so equal chains in two arrays are still written twice.
    std::map<std::string, std::int32_t> objectIds;
    std::size_t nulls = 0;
    for (const std::optional<ChainObject>& element : array.elements) {
      if (!element) {
        ++nulls;
        continue;
      }
      // Nulls seen so far must go out before the next reference to keep positions: chain, null,
      // null, chain gives a reference, one run of 2, and a reference.
      WriteNulls(nulls);
      nulls = 0;
      if (!array.shareEqualObjects) {
        stream_.Ref(Defer(*element));
        continue;
      }
      // The 0 is a placeholder, replaced at once for a new chain. A repeated chain is not queued
      // again and, unlike a shared string, spends no id.
      auto [known, added] = objectIds.try_emplace(Identity(*element), 0);
      if (added) known->second = Defer(*element);
      stream_.Ref(known->second);
    }
    // Nulls at the end of the array have no later element to flush them.
    WriteNulls(nulls);
  }

  // Tells chain objects apart by class and by each member's name, type and value.
  static std::string Identity(const ChainObject& object) {
    std::string identity = object.className;
    for (const Member& member : object.members) {
      // The separators keep a name from running into its value. The index tells Int32 1 from Int64
      // 1, and a null text from an empty one, whose values would look alike.
      identity += '\0' + member.name + '\0' + std::to_string(member.value.index()) + '\0';
      std::visit(
          [&identity](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>)
              identity += value;
            else if constexpr (std::is_arithmetic_v<T>)
              identity += std::to_string(value);
          },
          member.value);
    }
    return identity;
  }

  // A run of null elements takes the shortest record that holds it.
  void WriteNulls(std::size_t count) {
    // A count of 0 writes nothing, 255 still fits the one-byte count, and 256 needs the four-byte
    // one.
    if (count == 1)
      stream_.Null();
    else if (count > 1 && count < 256)
      stream_.U8(nrbf_test::rec::kObjectNullMultiple256).U8(static_cast<std::uint8_t>(count));
    else if (count >= 256)
      stream_.U8(nrbf_test::rec::kObjectNullMultiple).I32(static_cast<std::int32_t>(count));
  }

  // Reserves the id now, so the caller can refer to a node that is written later from the queued
  // copy.
  template <typename Node>
  std::int32_t Defer(const Node& node) {
    const std::int32_t id = nextId_++;
    pending_.push_back({id, node});
    return id;
  }

  Strings sharing_;
  nrbf_test::Stream stream_;
  std::int32_t nextId_ = 0;
  std::map<std::string, std::int32_t> stringIds_;
  // Maps a layout key to the id of the first object written with it.
  std::map<std::string, std::int32_t> layouts_;
  std::deque<Pending> pending_;
};

}  // namespace

// These names go into both the stream and the JSON, so the spelling "lenght" is part of the data.
std::vector<Member> ChainMembers(const ChainData& chain) {
  return {{"name", Text(chain.name)}, {"lenght", chain.lenght},   {"game", chain.game},
          {"mode", Text(chain.mode)}, {"time", Text(chain.time)}, {"date", Text(chain.date)}};
}

ChainArray ArrayOf(const std::vector<std::optional<ChainData>>& elements) {
  ChainArray array;
  for (const std::optional<ChainData>& element : elements) {
    if (element)
      array.elements.push_back(ChainObject{"ChainData", ChainMembers(*element)});
    else
      array.elements.push_back(std::nullopt);
  }
  return array;
}

ChainArray SharedArrayOf(const std::vector<std::optional<ChainData>>& elements) {
  ChainArray array = ArrayOf(elements);
  array.shareEqualObjects = true;
  return array;
}

// No chains at all gives a null reference, while an empty list gives an array of length 0.
MemberValue ChainsValue(const std::optional<std::vector<ChainData>>& chains) {
  if (!chains) return NullArray{};
  return ArrayOf(std::vector<std::optional<ChainData>>(chains->begin(), chains->end()));
}

// The array is passed separately and r.chains is not read, so a caller can pair a record with null
// or shared elements.
std::vector<Member> Format13Members(const GameData_1_3& r, MemberValue chains) {
  return {{"chain", r.chain},
          {"pp", r.pp},
          {"view1Selected", r.view1Selected},
          {"timeStarted", r.timeStarted},
          {"timeQuit", r.timeQuit},
          {"timerStarted", r.timerStarted},
          {"secondsReduce", r.secondsReduce},
          {"timeWithoutAdd", r.timeWithoutAdd},
          {"gameSelected", r.gameSelected},
          {"modeSelected", r.modeSelected},
          {"shiny_charm_on", r.shiny_charm_on},
          {"rated", r.rated},
          {"chains", std::move(chains)},
          {"language", r.language},
          {"percentage", r.percentage},
          {"sound", r.sound}};
}

// Here sound comes third and view1Selected after timeWithoutAdd, and there is no language or
// percentage.
std::vector<Member> FirstFormatMembers(const GameData& r, MemberValue chains) {
  return {{"chain", r.chain},
          {"pp", r.pp},
          {"sound", r.sound},
          {"timeStarted", r.timeStarted},
          {"timeQuit", r.timeQuit},
          {"timerStarted", r.timerStarted},
          {"secondsReduce", r.secondsReduce},
          {"timeWithoutAdd", r.timeWithoutAdd},
          {"view1Selected", r.view1Selected},
          {"gameSelected", r.gameSelected},
          {"modeSelected", r.modeSelected},
          {"shiny_charm_on", r.shiny_charm_on},
          {"rated", r.rated},
          {"chains", std::move(chains)}};
}

std::vector<std::uint8_t> SaveStream(const std::string& rootClass,
                                     const std::vector<Member>& members, Strings strings) {
  // A new writer for each stream makes ids start over, so equal input gives equal bytes.
  return GraphWriter(strings).Write(rootClass, members);
}

std::vector<std::uint8_t> Format13Stream(const GameData_1_3& record, Strings strings) {
  return SaveStream("GameData_1_3", Format13Members(record, ChainsValue(record.chains)), strings);
}

std::vector<std::uint8_t> FirstFormatStream(const GameData& record, Strings strings) {
  return SaveStream("GameData", FirstFormatMembers(record, ChainsValue(record.chains)), strings);
}

}  // namespace glint::test
