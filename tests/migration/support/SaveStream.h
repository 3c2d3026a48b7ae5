#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "persistence/legacy/ChainData.h"
#include "persistence/legacy/GameData.h"
#include "persistence/legacy/GameData_1_3.h"

// Writes save files the way the .NET binary serialiser lays them out, so the tests can reach
// what the fixtures do not: many chains, runs of null elements, strings shared between chains,
// and, by editing the member lists, streams that were written for other classes.
namespace glint::test {

struct Member;

// A null reference in a member declared as a string.
struct NullText {};
// A null reference in a member declared as the chain array.
struct NullArray {};

struct ChainObject {
  std::string className = "ChainData";
  std::vector<Member> members;
};

// A null element is a null reference; consecutive ones are written as one run.
struct ChainArray {
  std::vector<std::optional<ChainObject>> elements;
  // Equal chain objects are one instance, written once and referred to again: what the
  // serialiser writes for one chain object listed twice.
  bool shareEqualObjects = false;
};

// The alternative gives the type the class record declares: Boolean, Int32, Int64, Double,
// String, or the class ChainData[].
using MemberValue = std::variant<bool, std::int32_t, std::int64_t, double, std::string, NullText,
                                 ChainArray, NullArray>;

struct Member {
  std::string name;
  MemberValue value;
};

// The members of each class in declaration order, which is their order in the stream.
std::vector<Member> ChainMembers(const ChainData& chain);
std::vector<Member> Format13Members(const GameData_1_3& record, MemberValue chains);
std::vector<Member> FirstFormatMembers(const GameData& record, MemberValue chains);

// The chain array of these elements; none stands for a null element.
ChainArray ArrayOf(const std::vector<std::optional<ChainData>>& elements);
// The same, with equal chains written as one object.
ChainArray SharedArrayOf(const std::vector<std::optional<ChainData>>& elements);
// The value a record's chains are written as.
MemberValue ChainsValue(const std::optional<std::vector<ChainData>>& chains);

enum class Strings {
  // Every text is its own string instance.
  kDistinct,
  // Equal texts are one instance: the first is written, later uses refer back to it.
  kShared,
};

// A whole stream: header, library, the root object of that class, the arrays and objects it
// refers to in the order the serialiser reaches them, and the end record.
std::vector<std::uint8_t> SaveStream(const std::string& rootClass,
                                     const std::vector<Member>& members,
                                     Strings strings = Strings::kDistinct);

std::vector<std::uint8_t> Format13Stream(const GameData_1_3& record,
                                         Strings strings = Strings::kDistinct);
std::vector<std::uint8_t> FirstFormatStream(const GameData& record,
                                            Strings strings = Strings::kDistinct);

}  // namespace glint::test
