// Streams built to break the reader: each must be refused with the offset of the fault.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "StreamBuilder.h"
#include "nrbf/Reader.h"

namespace {

using nrbf::PrimitiveType;
using namespace nrbf_test;

// Two lowercase digits, to match the way the reader prints a record type, for example 0x0b for 11.
// For a byte the text needs 5 characters with the terminator.
std::string HexByte(int b) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "0x%02x", b);
  return buf;
}

// Where a record can stand, and which record types are legal there.
struct Position {
  const char* name;
  // Builds a fresh stream that stops exactly where the next byte will be taken as a record type.
  std::function<Stream()> prefix;
  std::set<int> legal;
  std::set<int> misplaced;  // known types the reader must name in its refusal
  const char* why;
};

// Tries each of the 256 byte values in three positions. Legal types are skipped; the rest fall
// into remoting messages, known types in the wrong place, and unknown types, and each group has
// its own wording. For each position `legal` and `misplaced` together must cover 0 to 17,
// otherwise a known type would be expected to be reported as unknown.
TEST(RecordTypes, UnknownAndMisplacedAreRefused) {
  const std::set<int> nodes = {1, 2, 3, 4, 5, 6, 7, 15, 16, 17};
  // Adds the record types that define an object, which are legal in all three positions, to those
  // special to one. For the top level this gives 10 + 2 = 12 legal types, and the 6 misplaced ones
  // complete the 18.
  auto with = [&](std::set<int> extra) {
    extra.insert(nodes.begin(), nodes.end());
    return extra;
  };
  const Position positions[] = {
      {"top level",
       [] { return Stream().Header(); },
       with({11, 12}),
       {0, 8, 9, 10, 13, 14},
       "not allowed at the top level"},
      {"member value",
       [] { return Prelude().ClassTyped(1, "C", {ObjectField("o")}); },
       with({8, 9, 10, 12}),
       {0, 11, 13, 14},
       "not allowed as a member value"},
      {"array element",
       [] { return Prelude().ArrayHead(rec::kArraySingleObject, 1, 1); },
       with({8, 9, 10, 12, 13, 14}),
       {0, 11},
       "not allowed as an array element"},
  };
  for (const Position& p : positions) {
    for (int b = 0; b < 256; ++b) {
      if (p.legal.count(b)) continue;
      SCOPED_TRACE(std::string(p.name) + " " + HexByte(b));
      Stream s = p.prefix();
      std::size_t at = s.size();
      // The eight bytes after the type give the reader something to go on with, so a refusal has
      // to come from the type itself and not from the end of the data.
      auto result = s.U8(static_cast<std::uint8_t>(b)).I32(1).I32(1).Read();
      ASSERT_FALSE(result.ok());
      const std::string prefix = "unexpected record type " + HexByte(b);
      if (b == 21 || b == 22) {
        ExpectError(result, at, "remoting messages are not supported");
      } else if (p.misplaced.count(b)) {
        ExpectError(result, at, p.why);
        // rfind with position 0 matches at the start of the message alone, so this is a prefix
        // test. The opening bracket shows that a reason follows the type.
        EXPECT_EQ(result.error().message.rfind(prefix + " (", 0), 0u) << result.error().message;
      } else {
        // An unknown type gets no reason, so the whole message can be compared. For byte 18 at the
        // top level, after the 17-byte header, it reads "unexpected record type 0x12 at offset
        // 17".
        EXPECT_EQ(result.error().message, prefix + " at offset " + std::to_string(at));
      }
    }
  }
}

struct Case {
  std::string name;
  Stream stream;
  std::size_t at;
  std::string error;
};

// The options apply to the whole table. SCOPED_TRACE adds the case name to a failure, and one
// failing case doesn't stop the next.
void ExpectAll(const std::vector<Case>& cases, const nrbf::Options& options = {}) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectError(c.stream.Read(options), c.at, c.error);
  }
}

// Each count is far beyond the bytes that follow; it must be refused before anything is
// allocated for it, not after running out of data.
TEST(Hostile, HugeCountsAreRefusedUpFront) {
  std::vector<Case> cases;
  // Shared by the blocks below: Mark writes it at once and push_back copies the value into the
  // case, so the next block may overwrite it.
  std::size_t at;
  {
    Stream s = Prelude();
    // The offset is that of the count, not of the record. Prelude takes 26 bytes, then come the
    // type byte, the id and the two bytes of "C", so the count stands at 26 + 1 + 4 + 2 = 33.
    s.U8(rec::kClassWithMembersAndTypes).I32(1).Str("C").Mark(at).I32(0x7fffffff);
    cases.push_back({"member count", s, at, "member count 2147483647 of class 'C'"});
  }
  {
    Stream s = Prelude();
    s.U8(rec::kClassWithMembersAndTypes).I32(1).Str("C").Mark(at).I32(-1);
    cases.push_back({"negative member count", s, at, "negative member count -1"});
  }
  {
    Stream s = Prelude();
    // The element type, 9 for Int64, comes after the length, yet the error must point back at the
    // length. The type has to be read first, because the message names it.
    s.U8(rec::kArraySinglePrimitive).I32(1).Mark(at).I32(0x7fffffff).U8(9);
    cases.push_back({"primitive array", s, at, "array length 2147483647 of Int64"});
  }
  {
    Stream s = Prelude();
    // The fields are id, array type 0 (Single), rank 1, one length, then the element type as
    // primitive Boolean. At one byte per element this would need 536870912 bytes, and none follow.
    s.U8(rec::kBinaryArray).I32(1).U8(0).I32(1).Mark(at).I32(0x20000000).U8(0).U8(1);
    cases.push_back({"binary array of booleans", s, at, "array length 536870912 of Boolean"});
  }
  // Null runs let a few bytes fill many elements, so the length of an object array can't be judged
  // by the bytes that remain. The refusal has the wording used for the value limit, and points at
  // the start of the record instead of the length.
  for (std::uint8_t record : {rec::kArraySingleObject, rec::kArraySingleString}) {
    Stream s = Prelude();
    s.Mark(at).ArrayHead(record, 1, 0x7fffffff);
    cases.push_back(
        {"object array " + std::to_string(record), s, at, "array of 2147483647 elements"});
  }
  {
    Stream s = Prelude();
    s.ArrayHead(rec::kArraySingleObject, 1, 1000)
        .Mark(at)
        .U8(rec::kObjectNullMultiple)
        .I32(0x7fffffff);
    cases.push_back({"null run", s, at, "run of 2147483647 nulls"});
  }
  {
    Stream s = Prelude();
    // One element is already taken by the single null, so a run of 10 meets 10 - 1 = 9 free
    // places. The run must be refused as a whole, not clipped.
    s.ArrayHead(rec::kArraySingleObject, 1, 10)
        .Null()
        .Mark(at)
        .U8(rec::kObjectNullMultiple256)
        .U8(10);
    cases.push_back({"null run one too long", s, at, "only 9 elements of the array are left"});
  }
  {
    Stream s = Prelude();
    // A negative count is reported at the count itself, unlike the other bad runs, which are
    // reported at their record type.
    s.ArrayHead(rec::kArraySingleObject, 1, 10).U8(rec::kObjectNullMultiple).Mark(at).I32(-3);
    cases.push_back({"negative null run", s, at, "negative null count -3"});
  }
  {
    Stream s = Prelude();
    s.ArrayHead(rec::kArraySingleObject, 1, 10).Mark(at).U8(rec::kObjectNullMultiple256).U8(0);
    cases.push_back({"empty null run", s, at, "run of 0 nulls"});
  }
  {
    Stream s = Prelude();
    // A Single array has one dimension, so the rank can be refused before lengths for its
    // dimensions are looked for.
    s.U8(rec::kBinaryArray).I32(1).U8(0).Mark(at).I32(0x7fffffff);
    cases.push_back({"rank", s, at, "Single BinaryArray of rank 2147483647"});
  }
  {
    Stream s = Prelude();
    // Four groups of 7 bits and 3 bits from the last byte give 31 ones, which is 2147483647. The
    // prefix itself is valid, so the error belongs to the first byte after it.
    s.U8(rec::kObjectString).I32(3).Raw({0xff, 0xff, 0xff, 0xff, 0x07}).Mark(at);
    cases.push_back({"string length", s, at, "needs 2147483647 bytes, 0 bytes left"});
  }
  ExpectAll(cases);
}

TEST(Hostile, ValueLimitCoversTheWholeStream) {
  nrbf::Options options;
  // The stream holds 2 members + 60 + 41 elements = 103 values. With a limit of 102 the first
  // array still fits, at 62, and the second is the one refused. Null runs keep the stream short,
  // so the limit and not the data size decides.
  options.max_values = 102;
  Stream s = Prelude();
  s.ClassTyped(1, "C", {ObjectField("a"), ObjectField("b")});
  s.ArrayHead(rec::kArraySingleObject, 3, 60).U8(rec::kObjectNullMultiple256).U8(60);
  std::size_t at = s.size();
  s.ArrayHead(rec::kArraySingleObject, 4, 41).U8(rec::kObjectNullMultiple256).U8(41).End();
  ExpectError(s.Read(options), at, "array of 41 elements");
  // The root's two members count too.
  options.max_values = 103;
  EXPECT_TRUE(s.Read(options).ok());
}

// Members of type Null take no bytes, so each 9-byte ClassWithId would otherwise cost a
// whole member list: quadratic memory in the input size.
TEST(Hostile, ValueLimitStopsClassWithIdAmplification) {
  std::vector<Field> fields;
  for (int i = 0; i < 200; ++i) {
    fields.push_back(Prim("m" + std::to_string(i), PrimitiveType::kNull));
  }
  Stream s = Prelude();
  s.ClassTyped(1, "Wide", fields);
  std::size_t at = 0;
  for (int id = 2; id < 1500; ++id) {
    if (id == 1001) s.Mark(at);  // the first object past 1000 x 200 values
    s.ClassWithId(id, 1);
  }
  s.End();
  nrbf::Options options;
  options.max_values = 200'000;
  ExpectError(s.Read(options), at, "object of class 'Wide' with 200 members");
  // The 1499 objects hold 1499 x 200 = 299800 values, just under this limit, so the same stream is
  // now accepted.
  options.max_values = 300'000;
  EXPECT_TRUE(s.Read(options).ok());
}

// Object ids are shared by strings, classes and arrays, so the cases mix record kinds. The error
// is expected at the later record.
TEST(Hostile, ObjectIdsMustBeUnique) {
  std::vector<Case> cases;
  std::size_t first, at;
  {
    Stream s = Prelude();
    s.Mark(first).ObjectString(5, "a").Mark(at).ObjectString(5, "b");
    cases.push_back({"two strings", s, at, "first defined at offset " + std::to_string(first)});
  }
  {
    Stream s = Prelude();
    // The string sits inside object 1, whose members are still being read. For the error to fall
    // on the string, the object's id must be registered before its members; the array case below
    // checks the same for elements.
    s.Mark(first).ClassTyped(1, "C", {StringField("s")}).Mark(at).ObjectString(1, "x");
    cases.push_back({"member string reuses its object's id", s, at, "duplicate object id 1"});
  }
  {
    Stream s = Prelude();
    s.Mark(first).ArrayHead(rec::kArraySingleString, 4, 1).Mark(at).ObjectString(4, "x");
    cases.push_back({"element reuses its array's id", s, at, "duplicate object id 4"});
  }
  {
    Stream s = Prelude();
    s.ClassTyped(1, "C", {}).Mark(at).ArrayHead(rec::kArraySinglePrimitive, 1, 0).U8(8);
    cases.push_back({"array reuses an object's id", s, at, "duplicate object id 1"});
  }
  {
    Stream s = Prelude();
    s.Mark(at).Library(2, "again");
    cases.push_back({"library id", s, at, "duplicate library id 2"});
  }
  {
    Stream s = Prelude();
    s.Mark(at).ObjectString(0, "zero");
    cases.push_back({"id 0", s, at, "object id 0"});
  }
  ExpectAll(cases);
}

// A reference may name an object that comes later, so a missing target can't be known until the
// stream ends; hence the MessageEnd in each case. The error must still point back at the reference
// and not at the end.
TEST(Hostile, DanglingIdsAreRefused) {
  std::vector<Case> cases;
  std::size_t at;
  {
    Stream s = Prelude();
    s.ClassTyped(1, "C", {ObjectField("o")}).Mark(at).Ref(99).End();
    cases.push_back({"member", s, at, "MemberReference to object id 99"});
  }
  {
    Stream s = Prelude();
    s.ArrayHead(rec::kArraySingleObject, 1, 2).ObjectString(3, "x").Mark(at).Ref(98).End();
    cases.push_back({"array element", s, at, "MemberReference to object id 98"});
  }
  {
    // Libraries are not objects.
    Stream s = Prelude();
    s.ClassTyped(1, "C", {ObjectField("o")}).Mark(at).Ref(2).End();
    cases.push_back({"library id as object", s, at, "MemberReference to object id 2"});
  }
  {
    Stream s = Prelude(7);
    s.ClassTyped(1, "C", {}).End();
    // The root id follows the header's type byte, so its offset is 1.
    cases.push_back({"root", s, 1, "root object id 7"});
  }
  {
    Stream s = Prelude();
    s.Mark(at).ClassTyped(1, "C", {}, 9).End();
    cases.push_back({"class library", s, at, "class 'C' names library id 9"});
  }
  ExpectAll(cases);
}

// Each level is a value-type member written inline, the way the writer nests structs, or an
// array holding the next array.
Stream Nested(std::size_t levels, bool arrays, std::size_t* deepest) {
  Stream s = Prelude();
  for (std::size_t i = 0; i < levels; ++i) {
    // Overwritten on each level, so at the end it holds the start of the innermost record.
    s.Mark(*deepest);
    auto id = static_cast<std::int32_t>(i + 1);
    if (arrays) {
      s.ArrayHead(rec::kArraySingleObject, id, 1);
    } else if (i == 0) {
      s.ClassTyped(1, "Node", {ObjectField("next")});
    } else {
      s.ClassWithId(id, 1);
    }
  }
  // One null is enough: each outer level has a single slot, already filled by the record nested in
  // it.
  return s.Null().End();
}

TEST(Hostile, NestingDepthIsCapped) {
  for (bool arrays : {false, true}) {
    SCOPED_TRACE(arrays ? "arrays" : "objects");
    std::size_t deepest;
    EXPECT_TRUE(Nested(64, arrays, &deepest).Read().ok());
    Stream too_deep = Nested(65, arrays, &deepest);
    ExpectError(too_deep.Read(), deepest, "nested deeper than 64 levels");
    // Far past the cap: refused, not a stack overflow.
    Stream deep = Nested(200000, arrays, &deepest);
    auto result = deep.Read();
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().message.find("nested deeper than 64 levels"), std::string::npos);

    nrbf::Options options;
    options.max_depth = 3;
    EXPECT_TRUE(Nested(3, arrays, &deepest).Read(options).ok());
    Stream past_option = Nested(4, arrays, &deepest);
    ExpectError(past_option.Read(options), deepest, "nested deeper than 3");
  }
}

}  // namespace
