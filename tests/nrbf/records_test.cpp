// Record kinds the legacy fixtures do not contain, built byte by byte.
#include <gtest/gtest.h>

#include "StreamBuilder.h"
#include "nrbf/Reader.h"

namespace {

using nrbf::PrimitiveType;
using namespace nrbf_test;

// The second Point is written as a ClassWithId record, which carries only its own id and the id of
// an object whose layout it borrows.
TEST(ClassWithId, ReusesTheEarlierLayout) {
  Stream s = Prelude();
  // Pair is the root, and its two members are filled by the records that follow it directly: the
  // full Point becomes left and the ClassWithId becomes right.
  s.ClassTyped(1, "Pair", {ObjectField("left"), ObjectField("right")});
  s.ClassTyped(3, "Point", {Prim("x", PrimitiveType::kInt32), Prim("y", PrimitiveType::kInt32)})
      .I32(1)
      .I32(2);
  // Object 4 borrows the layout of object 3, so its two values follow as bare Int32s with no names
  // or type codes. They are read in the borrowed order, x = -5 and then y = 6.
  s.ClassWithId(4, 3).I32(-5).I32(6);
  s.End();
  auto doc = s.Read();
  const nrbf::Object* root = RootOf(doc);
  ASSERT_NE(root, nullptr);
  const nrbf::Object* left = root->Find("left")->AsObject();
  const nrbf::Object* right = root->Find("right")->AsObject();
  ASSERT_TRUE(left && right);
  // The addresses are compared, not the contents: both objects must share one type instance, so a
  // reader that copied the layout would fail here.
  EXPECT_EQ(&left->type(), &right->type());
  EXPECT_EQ(right->id(), 4);
  EXPECT_EQ(right->class_name(), "Point");
  EXPECT_EQ(right->Find("x")->Get<std::int32_t>(), -5);
  EXPECT_EQ(right->Find("y")->Get<std::int32_t>(), 6);
  EXPECT_EQ(left->Find("x")->Get<std::int32_t>(), 1);
}

// The record stands where the root object is expected, and its metadata id must name an object
// whose class layout has already been read when the reader gets there.
TEST(ClassWithId, NeedsMetadataOfAnEarlierObject) {
  struct Case {
    const char* name;
    std::int32_t metadata;
  };
  // 7 is a string, 9 comes later; neither carries a layout at that point.
  for (Case c : {Case{"string", 7}, Case{"later object", 9}, Case{"unknown", 42}}) {
    SCOPED_TRACE(c.name);
    Stream s = Prelude();
    std::size_t at;
    // The mark sits between the object id and the metadata id, so the error has to point at the
    // bad reference itself and not at the start of the record.
    s.ObjectString(7, "text").U8(rec::kClassWithId).I32(1).Mark(at).I32(c.metadata);
    // Object 9 does have a layout, but it comes after the record that needs it. Metadata ids are
    // therefore not resolved forward, unlike the member references in the next test.
    s.ClassTyped(9, "C", {}).End();
    ExpectError(s.Read(), at, "ClassWithId refers to metadata id " + std::to_string(c.metadata));
  }
}

// A reference may name an object that has not been read yet, so a forward one can only be resolved
// once its target has arrived.
TEST(MemberReference, ResolvesForwardAndBackward) {
  Stream s = Prelude();
  s.ObjectString(5, "before");
  // Root comes after the string it points back to, and before the ones it points forward to.
  s.ClassTyped(1, "Root", {StringField("back"), ObjectField("ahead"), StringField("text")})
      .Ref(5)
      .Ref(8)
      .Ref(9);
  s.ClassTyped(8, "Later", {Prim("n", PrimitiveType::kInt32)}).I32(3);
  s.ObjectString(9, "after").End();
  auto doc = s.Read();
  const nrbf::Object* root = RootOf(doc);
  ASSERT_NE(root, nullptr);
  // The pointer is asserted before it is used, so an unresolved reference ends the test with a
  // failure instead of a crash.
  ASSERT_NE(root->Find("back")->AsString(), nullptr);
  EXPECT_EQ(root->Find("back")->AsString()->value, "before");
  ASSERT_NE(root->Find("ahead")->AsObject(), nullptr);
  EXPECT_EQ(root->Find("ahead")->AsObject()->Find("n")->Get<std::int32_t>(), 3);
  ASSERT_NE(root->Find("text")->AsString(), nullptr);
  EXPECT_EQ(root->Find("text")->AsString()->value, "after");
}

// One null-run record stands for many elements, so the reader has to count elements and not
// records to know when the array is full.
TEST(NullRuns, ExpandInsideArrays) {
  Stream s = Prelude();
  // The 300 elements are one string, 200 nulls, 98 nulls and one string. A run miscounted by even
  // one would move "last" away from index 299.
  s.ArrayHead(rec::kArraySingleObject, 1, 300).ObjectString(2, "first");
  // This kind of run holds its count in a single byte, while the next one uses a 32-bit count.
  // Using both shows that consecutive runs add up.
  s.U8(rec::kObjectNullMultiple256).U8(200);
  s.U8(rec::kObjectNullMultiple).I32(98);
  s.ObjectString(3, "last").End();
  auto doc = s.Read();
  ASSERT_TRUE(doc.ok()) << doc.error().message;
  const nrbf::Array* array = doc->root().AsArray();
  ASSERT_NE(array, nullptr);
  ASSERT_EQ(array->size(), 300u);
  EXPECT_EQ(array->elements()[0].AsString()->value, "first");
  // Indices 1 to 298 are the 200 + 98 nulls; the bound leaves out 299, which holds the last
  // string.
  for (std::size_t i = 1; i < 299; ++i) EXPECT_TRUE(array->elements()[i].IsNull()) << i;
  ASSERT_NE(array->elements()[299].AsString(), nullptr);
  EXPECT_EQ(array->elements()[299].AsString()->value, "last");
}

// A run could cover several values, and a class member has room for just one, so both kinds are
// refused there whatever their count.
TEST(NullRuns, AreRefusedOutsideArrays) {
  for (std::uint8_t record : {rec::kObjectNullMultiple256, rec::kObjectNullMultiple}) {
    Stream s = Prelude();
    std::size_t at;
    // A run of one would fill the single member exactly, so the refusal is about the place and not
    // the length. The mark is set before the record type, where the error is expected.
    s.ClassTyped(1, "C", {ObjectField("o")}).Mark(at).U8(record).I32(1).End();
    ExpectError(s.Read(), at, "not allowed as a member value");
  }
}

TEST(Arrays, SingleRecordKinds) {
  Stream s = Prelude();
  // The three arrays are separate records after the root, reached through forward references, so
  // each is looked up by member name below.
  s.ClassTyped(1, "Holder", {ObjectField("ints"), ObjectField("doubles"), ObjectField("strings")})
      .Ref(3)
      .Ref(4)
      .Ref(5);
  // A primitive array names its element type once, here 8 for Int32, and then packs the raw values
  // without a record around each. The last value is the largest Int32.
  s.ArrayHead(rec::kArraySinglePrimitive, 3, 3).U8(8).I32(1).I32(-2).I32(0x7fffffff);
  s.ArrayHead(rec::kArraySinglePrimitive, 4, 2).U8(6).F64(0.5).F64(-1e300);
  // A string array has no element type byte, and its elements are full records: a new string, a
  // null, and a reference back to the string that element 0 defined.
  s.ArrayHead(rec::kArraySingleString, 5, 3).ObjectString(6, "x").Null().Ref(6);
  s.End();
  auto doc = s.Read();
  const nrbf::Object* root = RootOf(doc);
  ASSERT_NE(root, nullptr);

  const nrbf::Array* ints = root->Find("ints")->AsArray();
  ASSERT_NE(ints, nullptr);
  EXPECT_EQ(ints->element_type().primitive, PrimitiveType::kInt32);
  ASSERT_EQ(ints->size(), 3u);
  EXPECT_EQ(ints->elements()[1].Get<std::int32_t>(), -2);
  EXPECT_EQ(ints->elements()[2].Get<std::int32_t>(), 0x7fffffff);

  const nrbf::Array* doubles = root->Find("doubles")->AsArray();
  ASSERT_NE(doubles, nullptr);
  ASSERT_EQ(doubles->size(), 2u);
  EXPECT_EQ(doubles->elements()[1].Get<double>(), -1e300);

  const nrbf::Array* strings = root->Find("strings")->AsArray();
  ASSERT_NE(strings, nullptr);
  EXPECT_EQ(strings->element_type().binary, nrbf::BinaryType::kString);
  ASSERT_EQ(strings->size(), 3u);
  EXPECT_TRUE(strings->elements()[1].IsNull());
  // Comparing pointers shows that the reference in element 2 leads to the same string object as
  // element 0, not to an equal copy.
  EXPECT_EQ(strings->elements()[0].AsString(), strings->elements()[2].AsString());
}

// BinaryArray heads: id, shape, rank, lengths, lower bounds (offset shapes), element type.
TEST(BinaryArray, SingleDimensionShapes) {
  // The holder refers forward to three arrays, one for each accepted shape: Single, SingleOffset
  // and Jagged.
  Stream s = Prelude();
  s.ClassTyped(1, "Holder", {ObjectField("names"), ObjectField("offset"), ObjectField("jagged")})
      .Ref(3)
      .Ref(4)
      .Ref(5);
  s.U8(rec::kBinaryArray).I32(3).U8(0).I32(1).I32(2).U8(1);  // Single, String elements
  s.ObjectString(6, "a").Null();
  // After rank 1 and length 2 comes the lower bound 5, a field the other two shapes here do not
  // have. The closing 0 and 7 say primitive and Int16.
  s.U8(rec::kBinaryArray).I32(4).U8(3).I32(1).I32(2).I32(5).U8(0).U8(7);  // SingleOffset, Int16
  // Two little-endian Int16 values: ff ff is -1 and 02 00 is 2.
  s.Raw({0xff, 0xff, 0x02, 0x00});
  s.U8(rec::kBinaryArray).I32(5).U8(1).I32(1).I32(2).U8(7).U8(8);  // Jagged, Int32[] elements
  // Element 0 of the jagged array is itself an array record, written in place with id 7 and the
  // single value 42; element 1 is null.
  s.ArrayHead(rec::kArraySinglePrimitive, 7, 1).U8(8).I32(42).Null();
  s.End();
  auto doc = s.Read();
  const nrbf::Object* root = RootOf(doc);
  ASSERT_NE(root, nullptr);

  const nrbf::Array* names = root->Find("names")->AsArray();
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(names->shape(), nrbf::ArrayShape::kSingle);
  ASSERT_EQ(names->size(), 2u);
  EXPECT_EQ(names->elements()[0].AsString()->value, "a");
  EXPECT_TRUE(names->elements()[1].IsNull());

  const nrbf::Array* offset = root->Find("offset")->AsArray();
  ASSERT_NE(offset, nullptr);
  // The lower bound is reported apart from the elements, which stay indexed from zero:
  // elements()[0] is the value whose index in the saved array was 5.
  EXPECT_EQ(offset->lower_bound(), 5);
  ASSERT_EQ(offset->size(), 2u);
  EXPECT_EQ(offset->elements()[0].Get<std::int16_t>(), -1);
  EXPECT_EQ(offset->elements()[1].Get<std::int16_t>(), 2);

  const nrbf::Array* jagged = root->Find("jagged")->AsArray();
  ASSERT_NE(jagged, nullptr);
  EXPECT_EQ(jagged->shape(), nrbf::ArrayShape::kJagged);
  ASSERT_EQ(jagged->size(), 2u);
  ASSERT_NE(jagged->elements()[0].AsArray(), nullptr);
  EXPECT_EQ(jagged->elements()[0].AsArray()->elements()[0].Get<std::int32_t>(), 42);
  EXPECT_TRUE(jagged->elements()[1].IsNull());
}

TEST(BinaryArray, RefusesOtherShapes) {
  struct Case {
    const char* name;
    std::uint8_t shape;
    std::int32_t rank;
    std::size_t at;  // of the faulty field, after the record type and id
    const char* error;
  };
  // An offset of 0 blames the shape byte and 1 the rank behind it. Rectangular shapes are refused
  // for the shape although the message also gives the rank, while Single and Jagged are accepted
  // shapes that fail on a rank other than 1.
  const Case cases[] = {
      {"rectangular", 2, 2, 0, "rectangular BinaryArray of rank 2"},
      {"rectangular offset", 5, 3, 0, "rectangular BinaryArray of rank 3"},
      {"single of rank 2", 0, 2, 1, "Single BinaryArray of rank 2"},
      {"jagged of rank 0", 1, 0, 1, "Jagged BinaryArray of rank 0"},
      {"unknown shape", 6, 1, 0, "unknown BinaryArray shape 0x06"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stream s = Prelude();
    std::size_t at;
    // The rest of the head is filler with two lengths of 1 and Int32 elements. It need not fit
    // each rank, because the error is expected before it matters.
    s.U8(rec::kBinaryArray).I32(1).Mark(at).U8(c.shape).I32(c.rank).I32(1).I32(1).U8(0).U8(8);
    ExpectError(s.Read(), at + c.at, c.error);
  }
}

TEST(SystemClasses, HaveNoLibrary) {
  Stream s = Prelude();
  s.ClassTyped(1, "Root", {ObjectField("typed"), ObjectField("untyped")});
  // Inline value-type members, as the writer emits them.
  s.SystemClassTyped(3, "System.Sample", {Prim("ticks", PrimitiveType::kInt64)}).I64(99);
  // This record gives the member count and names but no types, so the value of v has to say what
  // it is.
  s.U8(rec::kSystemClassWithMembers).I32(4).Str("System.Bare").I32(1).Str("v");
  // The value is wrapped in a record of its own: type code 8 for Int32, then 7.
  s.U8(rec::kMemberPrimitiveTyped).U8(8).I32(7);
  s.End();
  auto doc = s.Read();
  const nrbf::Object* root = RootOf(doc);
  ASSERT_NE(root, nullptr);
  const nrbf::Object* typed = root->Find("typed")->AsObject();
  const nrbf::Object* untyped = root->Find("untyped")->AsObject();
  ASSERT_TRUE(typed && untyped);
  EXPECT_TRUE(typed->type().is_system());
  EXPECT_EQ(typed->type().library(), nullptr);
  EXPECT_EQ(typed->Find("ticks")->Get<std::int64_t>(), 99);
  EXPECT_FALSE(untyped->type().has_member_types());
  // Index 0 is a real member here, so the null means that its type is not recorded, not that the
  // index is out of range.
  EXPECT_EQ(untyped->type().member_type(0), nullptr);
  EXPECT_EQ(untyped->Find("v")->Get<std::int32_t>(), 7);
}

TEST(ClassWithMembers, ReadsEachValueAsARecord) {
  Stream s = Prelude();
  s.ClassUntyped(1, "Loose", {ObjectField("flag"), ObjectField("text"), ObjectField("none")});
  // Without declared member types even a Boolean needs its own record: the first 1 is the type
  // code and the second is the value true.
  s.U8(rec::kMemberPrimitiveTyped).U8(1).U8(1);
  s.ObjectString(3, "hi").Null().End();
  auto doc = s.Read();
  const nrbf::Object* root = RootOf(doc);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->type().library()->name, "Lib");
  EXPECT_EQ(root->Find("flag")->Get<bool>(), true);
  EXPECT_EQ(root->Find("text")->AsString()->value, "hi");
  EXPECT_TRUE(root->Find("none")->IsNull());
  // A name the class lacks gives a null pointer, whereas the member "none" above is found and
  // holds a null value.
  EXPECT_EQ(root->Find("missing"), nullptr);
}

// The library record appears where the value of "inner" is due. The reader must register it and go
// on to the next record, not take it for the value.
TEST(BinaryLibrary, MayPrecedeANestedRecord) {
  Stream s = Stream().Header(1).Library(2, "Outer");
  s.ClassTyped(1, "Root", {ObjectField("inner")}, 2);
  s.Library(3, "Inner").ClassTyped(4, "Nested", {}, 3).End();
  auto doc = s.Read();
  const nrbf::Object* root = RootOf(doc);
  ASSERT_NE(root, nullptr);
  const nrbf::Object* inner = root->Find("inner")->AsObject();
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->type().library()->name, "Inner");
  EXPECT_EQ(doc->libraries().size(), 2u);
}

TEST(Stream, RootMayBeAString) {
  auto doc = Stream().Header(5).ObjectString(5, "just text").End().Read();
  ASSERT_TRUE(doc.ok()) << doc.error().message;
  // The root is a string, so root_object() gives null and callers have to go through root() to
  // reach it.
  EXPECT_EQ(doc->root_object(), nullptr);
  ASSERT_NE(doc->root().AsString(), nullptr);
  EXPECT_EQ(doc->root().AsString()->value, "just text");
}

TEST(Stream, StopsAtMessageEnd) {
  // A save written over a longer one keeps the old tail; the writer's own reader ignores it.
  Stream s = Prelude();
  s.ClassTyped(1, "C", {}).End();
  // The size is taken after the end record and before the stale bytes, so end_offset() must leave
  // the tail out.
  std::size_t end = s.size();
  s.Raw({0xde, 0xad, 0xbe, 0xef});
  auto doc = s.Read();
  ASSERT_TRUE(doc.ok()) << doc.error().message;
  EXPECT_EQ(doc->end_offset(), end);
}

TEST(Stream, RefusesBadHeaders) {
  struct Case {
    const char* name;
    Stream stream;
    // When data runs out, the offset is the length of the stream. For the last case that is 41: a
    // 17-byte header, 9 bytes for the library and 15 for the empty class.
    std::size_t at;
    const char* error;
  };
  // The header is a type byte and four 32-bit fields: root id at 1, header id at 5, major version
  // at 9 and minor at 13. A bad minor version is still reported at 9, where the version pair
  // starts.
  const Case cases[] = {
      {"empty", Stream(), 0, "unexpected end of data reading record type"},
      {"major version 2", Stream().U8(0).I32(1).I32(-1).I32(2).I32(0), 9,
       "unsupported format version 2.0"},
      {"minor version 1", Stream().U8(0).I32(1).I32(-1).I32(1).I32(1), 9,
       "unsupported format version 1.1"},
      {"root id 0", Stream().Header(0).End(), 1, "header names no root object"},
      {"second header", Stream().Header().Header(), 17,
       "unexpected record type 0x00 (SerializationHeader)"},
      {"no message end", Prelude().ClassTyped(1, "C", {}), 41,
       "unexpected end of data reading record type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectError(c.stream.Read(), c.at, c.error);
  }
}

TEST(Classes, RefuseDuplicateMemberNames) {
  Stream s = Prelude();
  std::size_t at;
  // The error is expected at the start of the class record, not at the second name.
  s.Mark(at).ClassTyped(1, "Twice",
                        {Prim("a", PrimitiveType::kByte), Prim("a", PrimitiveType::kByte)});
  // Both values and the end record are present, so the repeated name is the only reason to refuse
  // the stream.
  s.U8(1).U8(2).End();
  ExpectError(s.Read(), at, "class 'Twice' has two members named 'a'");
}

}  // namespace
