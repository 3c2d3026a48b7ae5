#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/Reader.h"

namespace nrbf_test {

// Record type bytes, written out here so the tests do not lean on the reader's own table.
namespace rec {
constexpr std::uint8_t kHeader = 0;
constexpr std::uint8_t kClassWithId = 1;
constexpr std::uint8_t kSystemClassWithMembers = 2;
constexpr std::uint8_t kClassWithMembers = 3;
constexpr std::uint8_t kSystemClassWithMembersAndTypes = 4;
constexpr std::uint8_t kClassWithMembersAndTypes = 5;
constexpr std::uint8_t kObjectString = 6;
constexpr std::uint8_t kBinaryArray = 7;
constexpr std::uint8_t kMemberPrimitiveTyped = 8;
constexpr std::uint8_t kMemberReference = 9;
constexpr std::uint8_t kObjectNull = 10;
constexpr std::uint8_t kMessageEnd = 11;
constexpr std::uint8_t kLibrary = 12;
constexpr std::uint8_t kObjectNullMultiple256 = 13;
constexpr std::uint8_t kObjectNullMultiple = 14;
constexpr std::uint8_t kArraySinglePrimitive = 15;
constexpr std::uint8_t kArraySingleObject = 16;
constexpr std::uint8_t kArraySingleString = 17;
}  // namespace rec

// A member declaration of a *WithMembersAndTypes record: BinaryTypeEnum plus its extra info.
struct Field {
  std::string name;
  std::uint8_t binary;
  std::vector<std::uint8_t> info;
};

inline Field Prim(std::string name, nrbf::PrimitiveType type) {
  return {std::move(name), 0, {static_cast<std::uint8_t>(type)}};
}
inline Field StringField(std::string name) { return {std::move(name), 1, {}}; }
inline Field ObjectField(std::string name) { return {std::move(name), 2, {}}; }

// Hand-assembles streams for what the fixtures do not cover. Integers are little-endian.
class Stream {
 public:
  Stream& U8(std::uint8_t v) {
    bytes_.push_back(v);
    return *this;
  }
  Stream& Raw(std::initializer_list<std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes);
    return *this;
  }
  Stream& Le(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
  Stream& I32(std::int32_t v) { return Le(static_cast<std::uint32_t>(v), 4); }
  Stream& I64(std::int64_t v) { return Le(static_cast<std::uint64_t>(v), 8); }
  Stream& F64(double v) { return Le(std::bit_cast<std::uint64_t>(v), 8); }
  // Length-prefixed: 7 bits per byte, low groups first.
  Stream& Str(std::string_view s) {
    std::size_t n = s.size();
    do {
      std::uint8_t b = n & 0x7f;
      n >>= 7;
      U8(n ? b | 0x80 : b);
    } while (n);
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return *this;
  }
  // Notes the current offset, for checking where an error is reported.
  Stream& Mark(std::size_t& at) {
    at = bytes_.size();
    return *this;
  }

  Stream& Header(std::int32_t root = 1) { return U8(rec::kHeader).I32(root).I32(-1).I32(1).I32(0); }
  Stream& Library(std::int32_t id, std::string_view name) {
    return U8(rec::kLibrary).I32(id).Str(name);
  }
  Stream& End() { return U8(rec::kMessageEnd); }
  Stream& ObjectString(std::int32_t id, std::string_view value) {
    return U8(rec::kObjectString).I32(id).Str(value);
  }
  Stream& Ref(std::int32_t id) { return U8(rec::kMemberReference).I32(id); }
  Stream& Null() { return U8(rec::kObjectNull); }

  // Class record head; the member values follow.
  Stream& ClassTyped(std::int32_t id, std::string_view name, const std::vector<Field>& fields,
                     std::int32_t library = 2) {
    U8(rec::kClassWithMembersAndTypes);
    return ClassInfo(id, name, fields).Types(fields).I32(library);
  }
  Stream& SystemClassTyped(std::int32_t id, std::string_view name,
                           const std::vector<Field>& fields) {
    U8(rec::kSystemClassWithMembersAndTypes);
    return ClassInfo(id, name, fields).Types(fields);
  }
  Stream& ClassUntyped(std::int32_t id, std::string_view name, const std::vector<Field>& fields,
                       std::int32_t library = 2) {
    U8(rec::kClassWithMembers);
    return ClassInfo(id, name, fields).I32(library);
  }
  Stream& ClassWithId(std::int32_t id, std::int32_t metadata) {
    return U8(rec::kClassWithId).I32(id).I32(metadata);
  }
  Stream& ArrayHead(std::uint8_t record, std::int32_t id, std::int32_t length) {
    return U8(record).I32(id).I32(length);
  }

  std::size_t size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  nrbf::Result<nrbf::Document> Read(const nrbf::Options& options = {}) const {
    return nrbf::Read(bytes_, options);
  }

 private:
  Stream& ClassInfo(std::int32_t id, std::string_view name, const std::vector<Field>& fields) {
    I32(id).Str(name).I32(static_cast<std::int32_t>(fields.size()));
    for (const Field& f : fields) Str(f.name);
    return *this;
  }
  Stream& Types(const std::vector<Field>& fields) {
    for (const Field& f : fields) U8(f.binary);
    for (const Field& f : fields) bytes_.insert(bytes_.end(), f.info.begin(), f.info.end());
    return *this;
  }

  std::vector<std::uint8_t> bytes_;
};

// Header for root id 1 and library 2, which most cases start with.
inline Stream Prelude(std::int32_t root = 1) { return Stream().Header(root).Library(2, "Lib"); }

// The read must fail at `offset` with a message that names the offset and contains `what`.
inline void ExpectError(const nrbf::Result<nrbf::Document>& result, std::size_t offset,
                        std::string_view what) {
  ASSERT_FALSE(result.ok()) << "expected an error containing \"" << what << "\"";
  const nrbf::Error& error = result.error();
  EXPECT_EQ(error.offset, offset) << error.message;
  EXPECT_NE(error.message.find(what), std::string::npos) << error.message;
  EXPECT_NE(error.message.find("at offset " + std::to_string(offset)), std::string::npos)
      << error.message;
}

// The root object, or null with a test failure naming why there is none.
inline const nrbf::Object* RootOf(const nrbf::Result<nrbf::Document>& result) {
  if (!result.ok()) {
    ADD_FAILURE() << result.error().message;
    return nullptr;
  }
  if (!result->root_object()) ADD_FAILURE() << "root is not an object";
  return result->root_object();
}

}  // namespace nrbf_test
