#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "nrbf/Graph.h"

namespace glint {

// Reads the members of one decoded object by name, each of exactly the type its class declares.
// A member that is absent or of another type throws LegacyReadError naming the member and the
// class, so a stream that was not written for that class is refused rather than guessed at.
class MemberReader {
 public:
  explicit MemberReader(const nrbf::Object& object) : object_(object) {}

  int Int32(std::string_view member) const;
  std::int64_t Int64(std::string_view member) const;
  bool Boolean(std::string_view member) const;
  double Double(std::string_view member) const;
  // None for a null reference.
  std::optional<std::string> Text(std::string_view member) const;
  // Null for a null reference.
  const nrbf::Array* Array(std::string_view member) const;

 private:
  const nrbf::Value& Member(std::string_view member) const;
  template <typename T>
  T Scalar(std::string_view member, std::string_view typeName) const;
  [[noreturn]] void WrongType(std::string_view member, std::string_view expected,
                              const nrbf::Value& found) const;

  const nrbf::Object& object_;
};

}  // namespace glint
