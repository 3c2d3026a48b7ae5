#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "nrbf/Graph.h"
#include "nrbf/Reader.h"
#include "nrbf/internal/Builder.h"
#include "nrbf/internal/Cursor.h"

namespace nrbf::detail {

enum class RecordType : std::uint8_t {
  kSerializationHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembers = 2,
  kClassWithMembers = 3,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kBinaryArray = 7,
  kMemberPrimitiveTyped = 8,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
  kArraySingleObject = 16,
  kArraySingleString = 17,
  kMethodCall = 21,
  kMethodReturn = 22,
};

// Empty for bytes that are no record type.
std::string_view Name(RecordType type);

// Reads the records of one stream into a Builder.
class Parser {
 public:
  Parser(Cursor& in, Builder& out, const Options& options)
      : in_(in), out_(out), options_(options) {}

  Document Parse();

 private:
  ObjectId ReadHeader();
  void ReadLibrary(std::size_t at);
  [[noreturn]] void Unexpected(std::uint8_t type, std::size_t at, std::string_view where);

  // A record that defines a string, object or array, at nesting level `depth`.
  Value ReadNode(RecordType type, std::size_t at, std::size_t depth);
  // Reads the record in a value position into slots[index]. Returns the count of an
  // ObjectNullMultiple*, which only arrays accept, and 0 otherwise.
  std::uint32_t ReadValueRecord(std::vector<Value>& slots, std::size_t index, std::size_t depth,
                                bool in_array);

  Object& ReadClass(RecordType type, std::size_t at, std::size_t depth);
  MemberType ReadTypeInfo(BinaryType binary, std::string_view member);
  BinaryType ReadBinaryType(std::string_view what);

  Array& ReadArray(RecordType type, std::size_t at, std::size_t depth);
  void ReadElements(Array& array, std::size_t length, std::size_t depth);

  PrimitiveType ReadPrimitiveType(std::string_view what);
  // Refuses Null and String, which are no value types; the message starts with `what`.
  void RequireValueType(PrimitiveType type, std::size_t at, std::string_view what);
  Value ReadPrimitive(PrimitiveType type, std::string_view what);
  // Refuses a primitive array whose elements cannot fit in the bytes left.
  void CheckFits(std::size_t length, PrimitiveType type, std::size_t at);

  Cursor& in_;
  Builder& out_;
  const Options& options_;
};

}  // namespace nrbf::detail
