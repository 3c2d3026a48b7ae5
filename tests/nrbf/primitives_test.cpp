// Every primitive type, in each place a primitive can stand, plus the string length prefix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StreamBuilder.h"
#include "nrbf/Dump.h"
#include "nrbf/Reader.h"

namespace {

using nrbf::PrimitiveType;
using nrbf::Value;
using namespace nrbf_test;

// Four different bytes, so a value that consumed too much or too little makes the number after it
// come out wrong.
constexpr std::int32_t kSentinel = 0x11223344;

struct PrimitiveCase {
  // Becomes part of the test name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  PrimitiveType type;
  // The value as it stands in the stream, without the type byte; the tests write that separately.
  std::vector<std::uint8_t> bytes;
  Value want;  // for strings, the text is checked instead
  std::string text = {};
};

std::vector<PrimitiveCase> Cases() {
  using nrbf::Char;
  // Numbers are little-endian: the Double bytes form 0x4029000000000000, which is 12.5. Int64 and
  // UInt64 share the same bytes, whose top bit is set, so a mix-up of signed and unsigned shows.
  // The Char cases take one, two and three UTF-8 bytes, and Decimal is text behind a length
  // prefix.
  return {
      {"Boolean_true", PrimitiveType::kBoolean, {1}, true},
      {"Boolean_false", PrimitiveType::kBoolean, {0}, false},
      {"Byte", PrimitiveType::kByte, {0xfe}, std::uint8_t{254}},
      {"SByte", PrimitiveType::kSByte, {0xfe}, std::int8_t{-2}},
      {"Char_ascii", PrimitiveType::kChar, {'A'}, Char{U'A'}},
      {"Char_two_bytes", PrimitiveType::kChar, {0xc3, 0xa9}, Char{U'\u00e9'}},
      {"Char_three_bytes", PrimitiveType::kChar, {0xe2, 0x82, 0xac}, Char{U'\u20ac'}},
      {"Decimal",
       PrimitiveType::kDecimal,
       {6, '-', '1', '2', '.', '5', '0'},
       nrbf::Decimal{"-12.50"}},
      {"Double", PrimitiveType::kDouble, {0, 0, 0, 0, 0, 0, 0x29, 0x40}, 12.5},
      {"Single", PrimitiveType::kSingle, {0, 0, 0xc0, 0xbf}, -1.5f},
      {"Int16", PrimitiveType::kInt16, {0x00, 0x80}, std::int16_t{-32768}},
      {"UInt16", PrimitiveType::kUInt16, {0x34, 0x12}, std::uint16_t{0x1234}},
      {"Int32", PrimitiveType::kInt32, {0xff, 0xff, 0xff, 0xff}, std::int32_t{-1}},
      {"UInt32", PrimitiveType::kUInt32, {0xff, 0xff, 0xff, 0xff}, std::uint32_t{0xffffffff}},
      {"Int64",
       PrimitiveType::kInt64,
       {1, 2, 3, 4, 5, 6, 7, 0x88},
       std::int64_t{static_cast<std::int64_t>(0x8807060504030201ull)}},
      {"UInt64",
       PrimitiveType::kUInt64,
       {1, 2, 3, 4, 5, 6, 7, 0x88},
       std::uint64_t{0x8807060504030201ull}},
      {"TimeSpan",
       PrimitiveType::kTimeSpan,
       {0x80, 0x0a, 0x1b, 0xf6, 0xff, 0xff, 0xff, 0xff},
       nrbf::TimeSpan{-166000000}},
      // 2001-01-01 in UTC: kind 1 in the top two bits.
      {"DateTime",
       PrimitiveType::kDateTime,
       {0x00, 0xc0, 0x14, 0xeb, 0x9c, 0x41, 0xc2, 0x48},
       nrbf::DateTime{0x48c2419ceb14c000ull}},
      {"Null", PrimitiveType::kNull, {}, Value()},
      {"String", PrimitiveType::kString, {3, 'a', 'b', 'c'}, Value(), "abc"},
  };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PrimitiveCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

// Null and String may be declared as the type of a member, but are refused as a
// MemberPrimitiveTyped value and as the element type of a primitive array. The tests below branch
// on this.
bool IsValueType(PrimitiveType type) {
  return type != PrimitiveType::kNull && type != PrimitiveType::kString;
}

// A decoded string is a node of its own, so its text is compared; the other types compare as whole
// values.
void ExpectPrimitive(const Value& got, const PrimitiveCase& c) {
  if (c.type == PrimitiveType::kString) {
    ASSERT_NE(got.AsString(), nullptr) << nrbf::Describe(got);
    EXPECT_EQ(got.AsString()->value, c.text);
  } else {
    EXPECT_EQ(got, c.want) << nrbf::Describe(got);
  }
}

class Primitive : public testing::TestWithParam<PrimitiveCase> {};

// A sentinel after the value shows that exactly the value's bytes were consumed.
TEST_P(Primitive, AsTypedMember) {
  const PrimitiveCase& c = GetParam();
  Stream s = Prelude();
  // The types are declared in the class record, so the two values follow it as bare bytes with no
  // record type between them.
  s.ClassTyped(1, "C", {Prim("v", c.type), Prim("after", PrimitiveType::kInt32)});
  for (std::uint8_t b : c.bytes) s.U8(b);
  s.I32(kSentinel).End();
  auto doc = s.Read();
  const nrbf::Object* root = RootOf(doc);
  ASSERT_NE(root, nullptr);
  ExpectPrimitive(*root->Find("v"), c);
  EXPECT_EQ(root->Find("after")->Get<std::int32_t>(), kSentinel);
  EXPECT_EQ(root->type().member_type(0)->primitive, c.type);
}

// The class record here carries no member types, so each value comes as a record that names its
// own type. The builder writes just the names of the fields, and their ObjectField kind never
// reaches the stream.
TEST_P(Primitive, AsMemberPrimitiveTyped) {
  const PrimitiveCase& c = GetParam();
  Stream s = Prelude();
  std::size_t type_at;
  s.ClassUntyped(1, "C", {ObjectField("v"), ObjectField("after")});
  s.U8(rec::kMemberPrimitiveTyped).Mark(type_at).U8(static_cast<std::uint8_t>(c.type));
  for (std::uint8_t b : c.bytes) s.U8(b);
  // 8 is the type byte of Int32, which is how the sentinel is read back.
  s.U8(rec::kMemberPrimitiveTyped).U8(8).I32(kSentinel).End();
  auto doc = s.Read();
  if (!IsValueType(c.type)) {
    // The refusal must point at the type byte inside the record, which `type_at` marked, and not
    // at the record's start.
    ExpectError(doc, type_at, "only value types are allowed");
    return;
  }
  const nrbf::Object* root = RootOf(doc);
  ASSERT_NE(root, nullptr);
  ExpectPrimitive(*root->Find("v"), c);
  EXPECT_EQ(root->Find("after")->Get<std::int32_t>(), kSentinel);
}

TEST_P(Primitive, InPrimitiveArrays) {
  const PrimitiveCase& c = GetParam();
  for (bool binary : {false, true}) {
    SCOPED_TRACE(binary ? "BinaryArray" : "ArraySinglePrimitive");
    Stream s = Prelude();
    std::size_t length_at;
    if (binary) {
      // The trailing 0 says that the elements are primitives. The type byte written after the
      // branch then completes both forms of array.
      s.U8(rec::kBinaryArray).I32(1).U8(0).I32(1).Mark(length_at).I32(2).U8(0);
    } else {
      s.U8(rec::kArraySinglePrimitive).I32(1).Mark(length_at).I32(2);
    }
    s.U8(static_cast<std::uint8_t>(c.type));
    // Two copies, so the second decodes correctly only if the first consumed exactly its own
    // bytes.
    for (int i = 0; i < 2; ++i) {
      for (std::uint8_t b : c.bytes) s.U8(b);
    }
    s.End();
    auto doc = s.Read();
    if (!IsValueType(c.type)) {
      // As with oversized arrays, the error points at the length, although the type byte after it
      // is what rules the array out.
      ExpectError(doc, length_at, "only value types are allowed");
      // Goes on to the other array form; a return would leave BinaryArray untested for Null and
      // String.
      continue;
    }
    ASSERT_TRUE(doc.ok()) << doc.error().message;
    const nrbf::Array* array = doc->root().AsArray();
    ASSERT_NE(array, nullptr);
    ASSERT_EQ(array->size(), 2u);
    ExpectPrimitive(array->elements()[0], c);
    ExpectPrimitive(array->elements()[1], c);
  }
}

INSTANTIATE_TEST_SUITE_P(AllTypes, Primitive, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<PrimitiveCase>& info) {
                           // Gives names such as AllTypes/Primitive.AsTypedMember/Byte instead of
                           // a running index.
                           return std::string(info.param.name);
                         });

TEST(PrimitiveValues, RefuseMalformedBytes) {
  struct Case {
    const char* name;
    std::uint8_t type;
    std::vector<std::uint8_t> bytes;
    // Relative to the value; the declared type byte sits 5 bytes before it, ahead of the
    // class's library id.
    std::ptrdiff_t at;
    const char* error;
  };
  // An `at` of 0 means the error belongs to the start of the value, which for a Decimal is its
  // length prefix; the String case has 1 because the bad text starts after that prefix. Among the
  // Chars, 0xc0 0x81 spends two bytes on U+0001, and 0xed 0xa0 0x80 encodes the surrogate U+D800.
  const Case cases[] = {
      {"Boolean 2", 1, {2}, 0, "is not a Boolean"},
      {"Char lone continuation", 3, {0x80}, 0, "is not a valid UTF-8 character"},
      {"Char overlong", 3, {0xc0, 0x81}, 0, "is not a valid UTF-8 character"},
      {"Char surrogate", 3, {0xed, 0xa0, 0x80}, 0, "is not a valid UTF-8 character"},
      {"Char cut short", 3, {0xe2, 0x82}, 0, "unexpected end of data"},
      {"Decimal with exponent", 5, {3, '1', 'e', '5'}, 0, "is not a decimal"},
      {"Decimal empty", 5, {0}, 0, "is not a decimal"},
      {"Decimal without fraction digits", 5, {2, '1', '.'}, 0, "is not a decimal"},
      {"DateTime past year 9999",
       13,
       {0x00, 0x40, 0x37, 0xf4, 0x75, 0x28, 0xca, 0x2b},
       0,
       "is not a DateTime"},
      {"String overlong UTF-8", 18, {2, 0xc0, 0x80}, 1, "is not valid UTF-8"},
      {"type 0", 0, {}, -5, "unknown primitive type 0x00"},
      {"type 4", 4, {}, -5, "unknown primitive type 0x04"},
      {"type 19", 19, {}, -5, "unknown primitive type 0x13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stream s = Prelude();
    std::size_t at;
    // No MessageEnd: each value must be refused before anything after it is read.
    s.ClassTyped(1, "C", {{"v", 0, {c.type}}}).Mark(at);
    for (std::uint8_t b : c.bytes) s.U8(b);
    // The sum is done in signed arithmetic because `c.at` may be -5, and is converted back for the
    // comparison.
    ExpectError(s.Read(), static_cast<std::size_t>(static_cast<std::ptrdiff_t>(at) + c.at),
                c.error);
  }
}

// 7 bits per byte, low group first, at most five bytes.
TEST(LengthPrefix, DecodesEveryWidth) {
  struct Case {
    std::vector<std::uint8_t> prefix;
    std::size_t length;
  };
  // Worked out for 0xff 0x7f: 127 + 127 x 128 = 16383, the largest length that fits two bytes; one
  // more needs a third. The prefixes are written by hand because Str emits the shortest form and
  // could not produce 0x85 0x00.
  const Case cases[] = {
      {{0x00}, 0},
      {{0x7f}, 127},
      {{0x80, 0x01}, 128},
      {{0xff, 0x7f}, 16383},
      {{0x80, 0x80, 0x01}, 16384},
      {{0x85, 0x00}, 5},  // redundant but valid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    // The header names object 2 as root, so the string itself is the root and no class is needed
    // around it.
    Stream s = Stream().Header(2).U8(rec::kObjectString).I32(2);
    for (std::uint8_t b : c.prefix) s.U8(b);
    for (std::size_t i = 0; i < c.length; ++i) s.U8('x');
    auto doc = s.End().Read();
    ASSERT_TRUE(doc.ok()) << doc.error().message;
    EXPECT_EQ(doc->root().AsString()->value, std::string(c.length, 'x'));
  }
}

TEST(LengthPrefix, RefusesBadPrefixes) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> prefix;
    const char* error;
  };
  // The fifth byte starts at bit 28, so 0x08 there sets bit 31 and exceeds an Int32, while 0x07
  // stops at 2^31 - 1. That length is valid as a number and fails for want of data instead.
  const Case cases[] = {
      {"six bytes", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, "longer than 5 bytes"},
      {"above Int32", {0xff, 0xff, 0xff, 0xff, 0x08}, "above 2^31 - 1"},
      {"largest, no data", {0xff, 0xff, 0xff, 0xff, 0x07}, "needs 2147483647 bytes"},
      {"cut inside", {0x80, 0x80}, "unexpected end of data reading string value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stream s = Stream().Header(2).U8(rec::kObjectString).I32(2);
    std::size_t at;
    s.Mark(at);
    for (std::uint8_t b : c.prefix) s.U8(b);
    auto result = s.Read();
    ASSERT_FALSE(result.ok());
    // The cases fail at different points, some in the prefix and some after it, so the test just
    // requires that the error is not placed before the string's length.
    EXPECT_GE(result.error().offset, at) << result.error().message;
    EXPECT_NE(result.error().message.find(c.error), std::string::npos) << result.error().message;
  }
}

}  // namespace
