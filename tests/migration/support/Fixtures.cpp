/*
 * Finds and reads the fixture files, and turns save records into JSON that can be set beside the
 * expected values. A record is first listed as named members by the functions of SaveStream.h, the
 * same lists the stream writer uses, and MembersJson and ValueJson then call each other down
 * through the chain array.
 */
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <variant>

#include "SaveStream.h"

namespace glint::test {

namespace {

// Declared ahead because the two functions are mutually recursive: a member may hold an array
// whose elements have members.
Json ValueJson(const MemberValue& value);

// Members under their names, in stream order.
Json MembersJson(const std::vector<Member>& members) {
  // Starting from an explicit object makes an empty member list come out as {} and not as null.
  Json object = Json::object();
  for (const Member& member : members) object[member.name] = ValueJson(member.value);
  return object;
}

Json ValueJson(const MemberValue& value) {
  struct Convert {
    Json operator()(bool v) const { return v; }
    Json operator()(std::int32_t v) const { return v; }
    Json operator()(std::int64_t v) const { return v; }
    Json operator()(double v) const { return v; }
    Json operator()(const std::string& v) const { return v; }
    Json operator()(NullText) const { return nullptr; }
    Json operator()(NullArray) const { return nullptr; }
    Json operator()(const ChainArray& array) const {
      // An empty chain array becomes [], which keeps it apart from the null of NullArray.
      Json elements = Json::array();
      // Only an element's members are kept, so its class name does not show in the JSON.
      for (const std::optional<ChainObject>& element : array.elements)
        elements.push_back(element ? MembersJson(element->members) : Json(nullptr));
      return elements;
    }
  };
  return std::visit(Convert{}, value);
}

// A file of tests/data/legacy.
std::filesystem::path LegacyData(const std::string& file) {
  return std::filesystem::path(GLINT_TEST_DATA) / "legacy" / file;
}

}  // namespace

std::filesystem::path FixturePath(const std::string& name) { return LegacyData(name + ".dat"); }

std::vector<std::uint8_t> FixtureBytes(const std::string& name) {
  std::ifstream in(FixturePath(name), std::ios::binary);
  // A failed expectation does not stop the function: a missing file is reported and an empty
  // vector returned.
  EXPECT_TRUE(in) << "cannot open " << FixturePath(name);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Json FixtureJson(const std::string& name) {
  const std::filesystem::path path = LegacyData(name + ".expected.json");
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot open " << path;
  return Json::parse(in);
}

Json ToJson(const GameData_1_3& record) {
  return MembersJson(Format13Members(record, ChainsValue(record.chains)));
}

Json ToJson(const GameData& record) {
  return MembersJson(FirstFormatMembers(record, ChainsValue(record.chains)));
}

}  // namespace glint::test
