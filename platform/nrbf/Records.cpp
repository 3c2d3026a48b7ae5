/*
 * Drives the decoding of a stream: Parse checks the header, loops over top-level records until
 * MessageEnd, then has the Builder resolve what is still open. Records that define a node go
 * through ReadNode, either from the top level or from a value position by way of ReadValueRecord,
 * which also takes references, nulls and typed primitives. The offset handed along as `at` is that
 * of the record's type byte, so errors point at the start of the record and not at the field being
 * read.
 */
#include "nrbf/internal/Records.h"

#include <string>
#include <utility>

#include "nrbf/internal/Failure.h"

namespace nrbf::detail {

std::string_view Name(RecordType type) {
  switch (type) {
    case RecordType::kSerializationHeader:
      return "SerializationHeader";
    case RecordType::kClassWithId:
      return "ClassWithId";
    case RecordType::kSystemClassWithMembers:
      return "SystemClassWithMembers";
    case RecordType::kClassWithMembers:
      return "ClassWithMembers";
    case RecordType::kSystemClassWithMembersAndTypes:
      return "SystemClassWithMembersAndTypes";
    case RecordType::kClassWithMembersAndTypes:
      return "ClassWithMembersAndTypes";
    case RecordType::kBinaryObjectString:
      return "BinaryObjectString";
    case RecordType::kBinaryArray:
      return "BinaryArray";
    case RecordType::kMemberPrimitiveTyped:
      return "MemberPrimitiveTyped";
    case RecordType::kMemberReference:
      return "MemberReference";
    case RecordType::kObjectNull:
      return "ObjectNull";
    case RecordType::kMessageEnd:
      return "MessageEnd";
    case RecordType::kBinaryLibrary:
      return "BinaryLibrary";
    case RecordType::kObjectNullMultiple256:
      return "ObjectNullMultiple256";
    case RecordType::kObjectNullMultiple:
      return "ObjectNullMultiple";
    case RecordType::kArraySinglePrimitive:
      return "ArraySinglePrimitive";
    case RecordType::kArraySingleObject:
      return "ArraySingleObject";
    case RecordType::kArraySingleString:
      return "ArraySingleString";
    case RecordType::kMethodCall:
      return "BinaryMethodCall";
    case RecordType::kMethodReturn:
      return "BinaryMethodReturn";
  }
  // Reached for bytes outside the enum, such as 18. Unexpected relies on the empty name to tell
  // these from known records in the wrong place.
  return {};
}

namespace {

// Must agree with ReadNode, whose default branch reads a type it does not list as a class: a new
// kind of node needs a case in both.
bool DefinesNode(RecordType type) {
  switch (type) {
    case RecordType::kClassWithId:
    case RecordType::kSystemClassWithMembers:
    case RecordType::kClassWithMembers:
    case RecordType::kSystemClassWithMembersAndTypes:
    case RecordType::kClassWithMembersAndTypes:
    case RecordType::kBinaryObjectString:
    case RecordType::kBinaryArray:
    case RecordType::kArraySinglePrimitive:
    case RecordType::kArraySingleObject:
    case RecordType::kArraySingleString:
      return true;
    default:
      return false;
  }
}

}  // namespace

void Parser::Unexpected(std::uint8_t type, std::size_t at, std::string_view where) {
  std::string_view name = Name(static_cast<RecordType>(type));
  if (name.empty()) Fail(at, "unexpected record type " + Hex(type));
  // For the two remoting records the position does not matter, so the reason below replaces this
  // one.
  std::string why = "not allowed " + std::string(where);
  if (type == static_cast<std::uint8_t>(RecordType::kMethodCall) ||
      type == static_cast<std::uint8_t>(RecordType::kMethodReturn)) {
    why = "remoting messages are not supported";
  }
  Fail(at, "unexpected record type " + Hex(type) + " (" + std::string(name) + ")", why);
}

Document Parser::Parse() {
  ObjectId root = ReadHeader();
  // Only MessageEnd leaves the loop normally; if the data runs out first, the bounds-checked read
  // of the next type byte fails.
  for (;;) {
    std::size_t at = in_.offset();
    std::uint8_t byte = in_.U8("record type");
    auto type = static_cast<RecordType>(byte);
    if (type == RecordType::kMessageEnd) break;
    if (type == RecordType::kBinaryLibrary) {
      ReadLibrary(at);
    } else if (DefinesNode(type)) {
      // The returned value can be dropped because Finish finds nodes by object id. Depth 1 is the
      // outermost level.
      ReadNode(type, at, 1);
    } else {
      Unexpected(byte, at, "at the top level");
    }
  }
  // The root id sits right after the header's record type byte.
  return out_.Finish(root, 1, in_.offset());
}

ObjectId Parser::ReadHeader() {
  std::uint8_t type = in_.U8("record type");
  if (type != static_cast<std::uint8_t>(RecordType::kSerializationHeader)) {
    Fail(0, "stream does not start with a SerializationHeader record",
         "found record type " + Hex(type));
  }
  std::size_t root_at = in_.offset();
  ObjectId root = in_.I32("root id");
  // Not used, but it has to be consumed to bring the cursor to the version fields.
  in_.I32("header id");
  std::size_t version_at = in_.offset();
  std::int32_t major = in_.I32("major version");
  std::int32_t minor = in_.I32("minor version");
  if (major != 1 || minor != 0) {
    Fail(version_at,
         "unsupported format version " + std::to_string(major) + "." + std::to_string(minor),
         "only 1.0 is defined");
  }
  // Checked after the version, so a stream of another version is reported as such first. Whether a
  // nonzero id exists is settled in Finish.
  if (root == 0) Fail(root_at, "header names no root object", "root id is 0");
  return root;
}

void Parser::ReadLibrary(std::size_t at) {
  std::int32_t id = in_.I32("library id");
  std::string name = in_.String("library name");
  out_.AddLibrary(id, std::move(name), at);
}

Value Parser::ReadNode(RecordType type, std::size_t at, std::size_t depth) {
  // Strings nest nothing, so they are handled ahead of the depth check and are accepted even one
  // level past the limit.
  if (type == RecordType::kBinaryObjectString) {
    // Read in a statement of its own because it precedes the text in the stream and C++ does not
    // fix the order in which arguments are evaluated.
    ObjectId id = in_.I32("string object id");
    return out_.NewString(id, in_.String("string value"), at);
  }
  // With the default of 64, level 64 is still read and level 65 is refused, which bounds the
  // recursion through nested records.
  if (depth > options_.max_depth) {
    Fail(at, "records nested deeper than " + std::to_string(options_.max_depth) + " levels");
  }
  switch (type) {
    case RecordType::kBinaryArray:
    case RecordType::kArraySinglePrimitive:
    case RecordType::kArraySingleObject:
    case RecordType::kArraySingleString:
      return &ReadArray(type, at, depth);
    default:
      return &ReadClass(type, at, depth);
  }
}

std::uint32_t Parser::ReadValueRecord(std::vector<Value>& slots, std::size_t index,
                                      std::size_t depth, bool in_array) {
  std::size_t at = in_.offset();
  std::uint8_t byte = in_.U8("record type");
  // A library is announced right before the first record that needs it.
  while (byte == static_cast<std::uint8_t>(RecordType::kBinaryLibrary)) {
    ReadLibrary(at);
    // Taken again after each library, so that later errors name the value's own record.
    at = in_.offset();
    byte = in_.U8("record type");
  }
  auto type = static_cast<RecordType>(byte);
  if (DefinesNode(type)) {
    slots[index] = ReadNode(type, at, depth);
    return 0;
  }
  switch (type) {
    case RecordType::kMemberReference:
      // The target may not have been read yet, so the slot is filled in Finish, which reports a
      // missing target at this offset.
      out_.AddReference(slots, index, in_.I32("reference id"), at);
      return 0;
    case RecordType::kObjectNull:
      slots[index] = Value();
      return 0;
    case RecordType::kMemberPrimitiveTyped: {
      std::size_t type_at = in_.offset();
      PrimitiveType primitive = ReadPrimitiveType("primitive type");
      // Null and String pass the check of the type byte but are refused here; as values they have
      // records of their own, ObjectNull and BinaryObjectString.
      RequireValueType(primitive, type_at, "MemberPrimitiveTyped of type ");
      slots[index] = ReadPrimitive(primitive, "primitive value");
      return 0;
    }
    case RecordType::kObjectNullMultiple256:
    case RecordType::kObjectNullMultiple: {
      if (!in_array) Unexpected(byte, at, "as a member value");
      std::uint32_t count = type == RecordType::kObjectNullMultiple256
                                ? in_.U8("null count")
                                : static_cast<std::uint32_t>(in_.Count("null count"));
      // Returning 0 tells the caller that the record was a single value, so an empty run could not
      // be told apart from one.
      if (count == 0) Fail(at, "run of 0 nulls", "a run holds at least one null");
      return count;
    }
    default:
      Unexpected(byte, at, in_array ? "as an array element" : "as a member value");
  }
}

}  // namespace nrbf::detail
