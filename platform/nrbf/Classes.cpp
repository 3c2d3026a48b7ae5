/*
 * Reads class records into Class layouts and Object nodes. ReadClass takes the layout from an
 * earlier object for ClassWithId, and otherwise reads a new one from the record. It then creates
 * the object and fills its slots in member order, packed primitives directly and the rest through
 * ReadValueRecord. ReadBinaryType and ReadTypeInfo also serve the element types of arrays.
 */
#include <string>
#include <utility>
#include <vector>

#include "nrbf/internal/Failure.h"
#include "nrbf/internal/Records.h"

namespace nrbf::detail {

BinaryType Parser::ReadBinaryType(std::string_view what) {
  std::size_t at = in_.offset();
  std::uint8_t byte = in_.U8(what);
  if (byte > static_cast<std::uint8_t>(BinaryType::kPrimitiveArray)) {
    Fail(at, "unknown binary type " + Hex(byte) + " in " + std::string(what));
  }
  return static_cast<BinaryType>(byte);
}

// Reads what follows a type byte, which depends on the type. Types that reach the default have
// nothing more, so no bytes are consumed for them.
MemberType Parser::ReadTypeInfo(BinaryType binary, std::string_view member) {
  MemberType type;
  type.binary = binary;
  switch (binary) {
    case BinaryType::kPrimitive:
    case BinaryType::kPrimitiveArray:
      type.primitive = ReadPrimitiveType("primitive type of member " + Quote(member));
      break;
    case BinaryType::kSystemClass:
      type.class_name = in_.String("type name of member " + Quote(member));
      break;
    case BinaryType::kClass:
      type.class_name = in_.String("type name of member " + Quote(member));
      type.library_id = in_.I32("library id of member " + Quote(member));
      break;
    default:
      break;
  }
  return type;
}

Object& Parser::ReadClass(RecordType record, std::size_t at, std::size_t depth) {
  ObjectId id = in_.I32("object id");
  const Class* type = nullptr;
  if (record == RecordType::kClassWithId) {
    std::size_t metadata_at = in_.offset();
    ObjectId metadata = in_.I32("metadata id");
    // The metadata id is the id of an earlier object, not of a class. If object 5 came with a full
    // layout, a ClassWithId with metadata id 5 shares that Class.
    type = out_.ClassOf(metadata);
    if (!type) {
      Fail(metadata_at, "ClassWithId refers to metadata id " + std::to_string(metadata),
           "no earlier class record has that id");
    }
  } else {
    std::string name = in_.String("class name");
    std::size_t count_at = in_.offset();
    auto count = static_cast<std::size_t>(in_.Count("member count"));
    // Every member takes at least its name's length byte, so this bounds the allocations.
    if (count > in_.remaining()) {
      Fail(count_at, "member count " + std::to_string(count) + " of class " + Quote(name),
           "only " + Bytes(in_.remaining()) + " left");
    }
    std::vector<std::string> members;
    members.reserve(count);
    for (std::size_t i = 0; i < count; ++i) members.push_back(in_.String("member name"));

    bool typed = record == RecordType::kClassWithMembersAndTypes ||
                 record == RecordType::kSystemClassWithMembersAndTypes;
    std::vector<MemberType> types;
    if (typed) {
      std::vector<BinaryType> binary;
      binary.reserve(count);
      // The type bytes of all members come first and their details after, so this takes two
      // passes. One merged loop would read the second member's type byte as the first one's
      // details.
      for (std::size_t i = 0; i < count; ++i) {
        binary.push_back(ReadBinaryType("type of member " + Quote(members[i])));
      }
      types.reserve(count);
      for (std::size_t i = 0; i < count; ++i) types.push_back(ReadTypeInfo(binary[i], members[i]));
    }
    bool system = record == RecordType::kSystemClassWithMembers ||
                  record == RecordType::kSystemClassWithMembersAndTypes;
    // System records carry no library id; reading one would eat into the first member's value.
    std::int32_t library = system ? 0 : in_.I32("library id");
    type =
        &out_.NewClass(std::move(name), system, library, std::move(members), std::move(types), at);
  }

  // Registered before its members are read, so a nested ClassWithId, such as the next node of a
  // linked list, can already name this object as its metadata.
  Object& object = out_.NewObject(id, *type, at);
  std::vector<Value>& values = Builder::Slots(object);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const MemberType* member = type->member_type(i);
    // Untyped layouts give every value as a record of its own.
    if (member && member->binary == BinaryType::kPrimitive) {
      values[i] =
          ReadPrimitive(member->primitive, "value of member " + Quote(type->member_name(i)));
    } else {
      // A member fills exactly one slot, so unlike ReadElements this passes false and has no use
      // for the null count.
      ReadValueRecord(values, i, depth + 1, false);
    }
  }
  return object;
}

}  // namespace nrbf::detail
