// Save files the .NET serialiser would write for the save classes but the fixtures do not
// hold, and streams it would never write for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "LegacyFolder.h"
#include "SaveStream.h"
#include "StreamBuilder.h"
#include "persistence/legacy/LegacyReadError.h"
#include "persistence/legacy/LegacyRecordReader.h"

namespace {

using namespace glint;
using namespace glint::test;
using Elements = std::vector<std::optional<ChainData>>;

// Builds save streams in memory, puts them in a temporary data folder and reads them back as a
// save file would be. The helpers make records and chain lists, the stream writer turns them into
// bytes, and `ReadFrom` takes those bytes through the file to a record. Good streams are compared
// with the record they were built from, less the null elements. Bad ones are made by editing the
// member list before it is written, or by listing one chain too often, and must fail with an exact
// message.
ChainData Chain(int count, std::optional<std::string> name = "Hunt",
                std::optional<std::string> mode = "Masuda") {
  // The remainders keep time and date well formed for any count from zero up: seconds stay within
  // 10 to 59 and days within 1 to 28. Chain(53) gets 00:00:13 and 1/26/2020.
  return {.name = std::move(name),
          .lenght = count,
          .game = 6,
          .mode = std::move(mode),
          .time = "00:00:" + std::to_string(10 + count % 50),
          .date = "1/" + std::to_string(1 + count % 28) + "/2020 9:00 AM"};
}

// The parentheses matter: they ask for `count` copies of an empty optional, where braces could be
// taken for a list of elements.
Elements Nulls(std::size_t count) { return Elements(count, std::nullopt); }

Elements Join(std::initializer_list<Elements> parts) {
  Elements joined;
  for (const Elements& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

// Every member away from its default, so a member read from the wrong place shows.
GameData_1_3 Format13Fields() {
  // `chains` is left alone here; each test sets or resets it for its own case.
  GameData_1_3 record;
  record.chain = 9999;
  record.pp = -3;
  record.view1Selected = false;
  // The two ends of the 64-bit range would show a value cut to 32 bits or passed through a double.
  record.timeStarted = std::numeric_limits<std::int64_t>::max();
  record.timeQuit = std::numeric_limits<std::int64_t>::min();
  record.timerStarted = true;
  // Minus one eighth has an exact binary form, so the comparison needs no tolerance.
  record.secondsReduce = -0.125;
  record.timeWithoutAdd = 17;
  record.gameSelected = 8;
  record.modeSelected = 3;
  record.shiny_charm_on = true;
  record.rated = true;
  record.language = 42;
  record.percentage = true;
  record.sound = false;
  return record;
}

// The integers all differ from one another, so two members swapped in reading would show. `chains`
// is not set, and the null-array test relies on that.
GameData FirstFormatFields() {
  GameData record;
  record.chain = 12;
  record.pp = 4;
  record.sound = true;
  record.timeStarted = 1;
  record.timeQuit = 2;
  record.timerStarted = true;
  record.secondsReduce = 3.5;
  record.timeWithoutAdd = 6;
  record.view1Selected = true;
  record.gameSelected = 5;
  record.modeSelected = 7;
  record.shiny_charm_on = true;
  record.rated = true;
  return record;
}

// One chain list and the way to write it. Both formats run through the same cases, so a case must
// not depend on the members around the chains.
struct StreamCase {
  const char* name;
  Elements elements;
  Strings strings = Strings::kDistinct;
  bool sharedObjects = false;

  // With `sharedObjects`, equal elements are written as one object and references to it instead of
  // as separate objects.
  ChainArray Array() const { return sharedObjects ? SharedArrayOf(elements) : ArrayOf(elements); }
};

std::vector<StreamCase> StreamCases() {
  // 300 chains give 300 different names but only 2 modes, 50 times and 28 dates, so the sharing of
  // texts has plenty of repeats to work on.
  Elements many;
  for (int i = 0; i < 300; ++i)
    many.push_back(Chain(i, "Chain " + std::to_string(i), i % 2 ? "Masuda" : "Wild"));
  // The null runs sit around the format's limits. It has one record for a single null, one with a
  // one-byte count that ends at 255 and one with a 32-bit count, needed from 256 on. The name of
  // 300 characters likewise needs a second length byte, as one holds at most 127.
  return {
      {"many chains sharing their texts", many, Strings::kShared},
      {"one chain object listed twice", {Chain(1), Chain(2), Chain(1)}, Strings::kDistinct, true},
      {"texts that are null or empty",
       {Chain(1, std::nullopt, std::nullopt), Chain(2, "", ""),
        ChainData{.name = "x",
                  .lenght = 3,
                  .game = 1,
                  .mode = "Wild",
                  .time = std::nullopt,
                  .date = std::nullopt},
        ChainData{.name = std::nullopt,
                  .lenght = 0,
                  .game = 0,
                  .mode = std::nullopt,
                  .time = std::nullopt,
                  .date = std::nullopt}}},
      {"long and non-ASCII texts",
       {Chain(4, std::string(300, 'n'), "Ñandú ✨ 色違い"), Chain(5, "Zoë's \"hunt\"\n")}},
      {"one null element between chains", Join({{Chain(1)}, Nulls(1), {Chain(2)}})},
      {"a run of nulls", Join({Nulls(3), {Chain(1)}, Nulls(2)})},
      {"the longest short run of nulls", Join({{Chain(1)}, Nulls(255), {Chain(2)}})},
      {"a long run of nulls", Join({Nulls(256), {Chain(1)}, Nulls(1000)})},
      {"only nulls", Nulls(40)},
      {"no chains", {}},
  };
}

GameData_1_3 ReadFrom(const std::vector<std::uint8_t>& bytes) {
  // The folder lives until the function returns, so the file is there for the whole read. A
  // LegacyReadError passes through to the caller, which the refusal tests rely on.
  LegacyFolder folder;
  return ReadAnyFormat(folder.Put("GameInfo", bytes).Read());
}

// The chains as read: the null elements are no chains.
std::vector<ChainData> WithoutNulls(const Elements& elements) {
  std::vector<ChainData> chains;
  for (const std::optional<ChainData>& element : elements)
    if (element) chains.push_back(*element);
  return chains;
}

TEST(LegacyStreams, Format13FilesReadToTheirValues) {
  for (const StreamCase& c : StreamCases()) {
    SCOPED_TRACE(c.name);
    GameData_1_3 want = Format13Fields();
    // The expected record drops the nulls while the stream below is written from the full list
    // with them. For lists without any chain this is an empty array, not a null one.
    want.chains = WithoutNulls(c.elements);
    const std::vector<std::uint8_t> bytes =
        SaveStream("GameData_1_3", Format13Members(want, c.Array()), c.strings);
    EXPECT_EQ(ToJson(ReadFrom(bytes)), ToJson(want));
  }
}

TEST(LegacyStreams, FirstFormatFilesReadToTheirConvertedValues) {
  for (const StreamCase& c : StreamCases()) {
    SCOPED_TRACE(c.name);
    GameData old = FirstFormatFields();
    old.chains = WithoutNulls(c.elements);
    const std::vector<std::uint8_t> bytes =
        SaveStream("GameData", FirstFormatMembers(old, c.Array()), c.strings);
    // The expected value comes from the record's own conversion, so this test covers the reading.
    // What the conversion does to each member is checked against a fixture in
    // LegacyFixturesTest.cpp.
    EXPECT_EQ(ToJson(ReadFrom(bytes)), ToJson(GameData_1_3(old)));
  }
}

// An empty list and a missing one both hold no chains, but the record's optional tells them apart
// and reading must not turn one into the other.
TEST(LegacyStreams, ANullChainArrayIsKeptApartFromAnEmptyOne) {
  GameData_1_3 record = Format13Fields();
  record.chains.reset();
  EXPECT_FALSE(ReadFrom(Format13Stream(record)).chains.has_value());
  GameData old = FirstFormatFields();
  EXPECT_FALSE(ReadFrom(FirstFormatStream(old)).chains.has_value());
}

// Members are found by name: their order and members of other names do not matter.
TEST(LegacyStreams, MembersOfOtherNamesAndOtherOrdersAreTolerated) {
  GameData_1_3 want = Format13Fields();
  want.chains = {Chain(1), Chain(2)};
  std::vector<Member> members = Format13Members(want, ChainsValue(want.chains));
  // Reversed before the extra member is added, so the unknown one comes last in the root, while in
  // each chain the unknown one is put first.
  std::reverse(members.begin(), members.end());
  members.push_back({"addedLater", std::int32_t{5}});
  // A reference into `members`, so it is taken only after the push_back above, which may move the
  // vector's storage.
  ChainArray& chains =
      std::get<ChainArray>(std::find_if(members.begin(), members.end(), [](const Member& m) {
                             return m.name == "chains";
                           })->value);
  // Dereferencing each element is valid because both chains were given; a null element would have
  // no object to add to.
  for (std::optional<ChainObject>& chain : chains.elements)
    chain->members.insert(chain->members.begin(), {"note", std::string("extra")});
  EXPECT_EQ(ToJson(ReadFrom(SaveStream("GameData_1_3", members))), ToJson(want));
}

// One departure from a good stream. `edit` changes the member list of an otherwise complete
// record, so the message can only come from that change.
struct Malformed {
  const char* name;
  const char* rootClass;
  std::function<void(std::vector<Member>&)> edit;
  const char* message;
};

// The name must be in the list: the result of the search is dereferenced without a check for the
// end.
Member& Find(std::vector<Member>& members, const std::string& name) {
  return *std::find_if(members.begin(), members.end(),
                       [&](const Member& m) { return m.name == name; });
}

// The chain at `index` must not be null, and the root's `chains` must still be an array. An index
// past the end throws.
std::vector<Member>& ChainMembersOf(std::vector<Member>& root, std::size_t index) {
  return std::get<ChainArray>(Find(root, "chains").value).elements.at(index)->members;
}

// Name and position stay, and the type follows the new value. The stream is therefore well formed
// and declares the wrong type, which the decoder accepts and the record reader has to notice.
void Replace(std::vector<Member>& members, const std::string& name, MemberValue value) {
  Find(members, name).value = std::move(value);
}

// A name that is not there removes nothing, and the case then fails because the stream is read
// without an error.
void Remove(std::vector<Member>& members, const std::string& name) {
  std::erase_if(members, [&](const Member& m) { return m.name == name; });
}

// The messages are compared whole. Faults inside a chain carry its index, counted from 0, in front
// of the member's own message; the cases use both 0 and 1, so a fixed index would show.
const Malformed kMalformed[] = {
    {"a count written as a long", "GameData_1_3",
     [](auto& m) { Replace(m, "chain", std::int64_t{3}); },
     "member 'chain' of class 'GameData_1_3' is Int64, not Int32"},
    {"a time written as an int", "GameData_1_3",
     [](auto& m) { Replace(m, "timeStarted", std::int32_t{3}); },
     "member 'timeStarted' of class 'GameData_1_3' is Int32, not Int64"},
    {"a switch written as an int", "GameData_1_3",
     [](auto& m) { Replace(m, "view1Selected", std::int32_t{1}); },
     "member 'view1Selected' of class 'GameData_1_3' is Int32, not Boolean"},
    {"a double written as a long", "GameData_1_3",
     [](auto& m) { Replace(m, "secondsReduce", std::int64_t{1}); },
     "member 'secondsReduce' of class 'GameData_1_3' is Int64, not Double"},
    {"the chains written as a text", "GameData_1_3",
     [](auto& m) { Replace(m, "chains", std::string("none")); },
     "member 'chains' of class 'GameData_1_3' is String, not Array"},
    {"a member missing", "GameData_1_3", [](auto& m) { Remove(m, "percentage"); },
     "class 'GameData_1_3' has no member 'percentage'"},
    {"a first-format switch written as an int", "GameData",
     [](auto& m) { Replace(m, "rated", std::int32_t{1}); },
     "member 'rated' of class 'GameData' is Int32, not Boolean"},
    {"a chain's count written as a text", "GameData_1_3",
     [](auto& m) { Replace(ChainMembersOf(m, 1), "lenght", std::string("12")); },
     "element 1 of 'chains': member 'lenght' of class 'ChainData' is String, not Int32"},
    {"a chain's name written as an int", "GameData_1_3",
     [](auto& m) { Replace(ChainMembersOf(m, 0), "name", std::int32_t{7}); },
     "element 0 of 'chains': member 'name' of class 'ChainData' is Int32, not String"},
    {"a chain missing a member", "GameData", [](auto& m) { Remove(ChainMembersOf(m, 0), "date"); },
     "element 0 of 'chains': class 'ChainData' has no member 'date'"},
    {"a chain of another class", "GameData_1_3",
     [](auto& m) {
       // Only the second chain changes its class, so the first is still read and the error has to
       // name element 1.
       std::get<ChainArray>(Find(m, "chains").value).elements.at(1)->className = "Settings";
     },
     "element 1 of 'chains': expected an object of class 'ChainData', found one of class "
     "'Settings'"},
};

TEST(LegacyStreams, StreamsNotWrittenForTheSaveClassesAreRefusedNamingMemberAndClass) {
  // Two chains that are not null, as the edits reach into elements 0 and 1.
  const std::vector<std::optional<ChainData>> chains = {Chain(1), Chain(2)};
  for (const Malformed& c : kMalformed) {
    SCOPED_TRACE(c.name);
    std::vector<Member> members = std::string(c.rootClass) == "GameData"
                                      ? FirstFormatMembers(FirstFormatFields(), ArrayOf(chains))
                                      : Format13Members(Format13Fields(), ArrayOf(chains));
    // Edited before the stream is written, so the class description in the stream matches the
    // changed members.
    c.edit(members);
    try {
      ReadFrom(SaveStream(c.rootClass, members));
      ADD_FAILURE() << "read without an error";
    } catch (const LegacyReadError& error) {
      // Shows that the decoder took the stream and that the refusal came from the step after it.
      EXPECT_EQ(error.source(), "legacy records");
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

struct Expansion {
  const char* name;
  Elements elements;
  const char* message;
};

// One chain object listed many times costs a few bytes a time in the file but a whole chain in
// memory, so the file's size alone does not bound what it holds.
TEST(LegacyStreams, AFileThatWouldExpandPastWhatASaveHoldsIsRefused) {
  // The first case is one chain over the limit. In the second each name has 2^20 bytes, and 16 of
  // them make exactly 16777216. Elements 0 to 15 hold those 16 names plus their modes, times and
  // dates, so the limit is passed at element 15, before the seventeenth chain is reached.
  const Expansion cases[] = {
      {"more chains than a save holds", Elements(100'001, Chain(1)),
       "'chains' holds 100001 chains, more than the 100000 a save file can hold"},
      {"more text than a save file holds", Elements(17, Chain(1, std::string(1 << 20, 'n'))),
       "the texts of 'chains' up to element 15 take more than the 16777216 bytes a save file "
       "can hold"},
  };
  for (const Expansion& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      // Sharing the object keeps the file itself small. Written out separately, the 17 long names
      // would exceed the file size limit and be refused earlier, by another source than the one
      // expected below.
      ReadFrom(
          SaveStream("GameData_1_3", Format13Members(Format13Fields(), SharedArrayOf(c.elements))));
      ADD_FAILURE() << "read without an error";
    } catch (const LegacyReadError& error) {
      EXPECT_EQ(error.source(), "legacy records");
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(LegacyStreams, ARootThatIsNoObjectIsRefused) {
  // Built record by record, because SaveStream writes a root with a class name and members, and
  // this root must be a bare text.
  nrbf_test::Stream text;
  // The header names object 1 as the root and the text carries that id. The stream is valid in
  // itself, so the refusal comes from the record reader.
  text.Header(1).ObjectString(1, "GameInfo").End();
  try {
    ReadFrom(text.bytes());
    ADD_FAILURE() << "read without an error";
  } catch (const LegacyReadError& error) {
    EXPECT_EQ(std::string(error.what()), "the root is String, not a save record");
  }
}

}  // namespace
