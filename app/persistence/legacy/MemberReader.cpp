/*
 * Looks members up by name in one decoded object and converts them to C++ types, throwing as soon
 * as one does not fit. Every getter goes through Member, which refuses an absent name, and then
 * checks the type, so callers get a usable value or an exception. The object is held by reference
 * and must outlive the reader.
 */
#include "persistence/legacy/MemberReader.h"

#include "persistence/legacy/LegacyReadError.h"

namespace glint {

namespace {
constexpr const char* kSource = "legacy records";
}  // namespace

const nrbf::Value& MemberReader::Member(std::string_view member) const {
  const nrbf::Value* value = object_.Find(member);
  if (value == nullptr)
    throw LegacyReadError(kSource, "class '" + object_.class_name() + "' has no member '" +
                                       std::string(member) + "'");
  return *value;
}

void MemberReader::WrongType(std::string_view member, std::string_view expected,
                             const nrbf::Value& found) const {
  throw LegacyReadError(
      kSource, "member '" + std::string(member) + "' of class '" + object_.class_name() + "' is " +
                   std::string(nrbf::Name(found.kind())) + ", not " + std::string(expected));
}

template <typename T>
T MemberReader::Scalar(std::string_view member, std::string_view typeName) const {
  const nrbf::Value& value = Member(member);
  // The optional is tested, not its content, so a stored 0 or false passes. The type name serves
  // only the message and has to be kept in step with T by hand.
  const std::optional<T> scalar = value.Get<T>();
  if (!scalar) WrongType(member, typeName, value);
  return *scalar;
}

int MemberReader::Int32(std::string_view member) const {
  return Scalar<std::int32_t>(member, "Int32");
}

std::int64_t MemberReader::Int64(std::string_view member) const {
  return Scalar<std::int64_t>(member, "Int64");
}

bool MemberReader::Boolean(std::string_view member) const {
  return Scalar<bool>(member, "Boolean");
}

double MemberReader::Double(std::string_view member) const {
  return Scalar<double>(member, "Double");
}

std::optional<std::string> MemberReader::Text(std::string_view member) const {
  const nrbf::Value& value = Member(member);
  // A null reference is a valid value here, unlike an absent member, which Member has already
  // refused.
  if (value.IsNull()) return std::nullopt;
  const nrbf::String* text = value.AsString();
  if (text == nullptr) WrongType(member, "String", value);
  return text->value;
}

const nrbf::Array* MemberReader::Array(std::string_view member) const {
  const nrbf::Value& value = Member(member);
  // Callers must test for null before they use the array; an empty array is a separate case and
  // comes back as a pointer.
  if (value.IsNull()) return nullptr;
  const nrbf::Array* array = value.AsArray();
  if (array == nullptr) WrongType(member, "Array", value);
  return array;
}

}  // namespace glint
