// Files written by a real .NET serialiser, checked against the JSON written beside each one.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "StreamBuilder.h"
#include "nrbf/Dump.h"
#include "nrbf/Reader.h"

namespace {

using Json = nlohmann::ordered_json;  // keeps members in stream order

// GLINT_TEST_DATA must be a string macro supplied by the build. It is wrapped in std::string so
// that the + operators join text instead of failing on two raw literals.
std::string DataPath(const std::string& name) {
  return std::string(GLINT_TEST_DATA) + "/legacy/" + name;
}

// Binary mode matters because text mode may translate line endings on some platforms and shift the
// offsets the tests compare. The check is EXPECT rather than ASSERT because ASSERT can't be used
// in a function that returns a value. If the file can't be opened, the failure is recorded and an
// empty vector goes back to the caller.
std::vector<std::uint8_t> Load(const std::string& name) {
  std::ifstream in(DataPath(name), std::ios::binary);
  EXPECT_TRUE(in) << "cannot open " << DataPath(name);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Malformed or missing JSON makes parse throw, which GoogleTest reports as a failure of the
// running test, so callers never compare against a half-built document.
Json LoadJson(const std::string& name) {
  std::ifstream in(DataPath(name));
  EXPECT_TRUE(in) << "cannot open " << DataPath(name);
  return Json::parse(in);
}

// Declared ahead because the two checkers call each other: an object's members are values, and a
// value may be an object.
void ExpectMembers(const nrbf::Object& object, const Json& want, const std::string& path);

// The JSON decides which kind the decoded value must have, and the path grows with each step down,
// for example `Save.chains[1].name`, so a failure names the spot. The recursion ends because
// parsed JSON is a finite tree, even where the decoded graph shares nodes. An ASSERT here leaves
// just this call; the caller goes on with its next member or element.
void ExpectValue(const nrbf::Value& got, const Json& want, const std::string& path) {
  SCOPED_TRACE(path + " = " + nrbf::Describe(got));
  if (want.is_null()) {
    EXPECT_TRUE(got.IsNull());
  } else if (want.is_boolean()) {
    EXPECT_EQ(got.Get<bool>(), want.get<bool>());
  } else if (want.is_number_integer()) {
    // The save classes only use int and long.
    std::optional<std::int64_t> v = got.Get<std::int64_t>();
    // JSON has no separate int and long, so either width is accepted and widened to 64 bits before
    // comparing. A value that is neither leaves `v` empty and stops at the ASSERT, before it is
    // dereferenced.
    if (auto i = got.Get<std::int32_t>()) v = *i;
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, want.get<std::int64_t>());
  } else if (want.is_number_float()) {
    EXPECT_EQ(got.Get<double>(), want.get<double>());
  } else if (want.is_string()) {
    ASSERT_NE(got.AsString(), nullptr);
    EXPECT_EQ(got.AsString()->value, want.get<std::string>());
  } else if (want.is_array()) {
    const nrbf::Array* array = got.AsArray();
    ASSERT_NE(array, nullptr);
    // Lengths must agree before the loop, since it indexes both sides with one counter.
    ASSERT_EQ(array->size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      ExpectValue(array->elements()[i], want[i], path + "[" + std::to_string(i) + "]");
    }
  } else {
    ASSERT_NE(got.AsObject(), nullptr);
    ExpectMembers(*got.AsObject(), want, path);
  }
}

// Checks the layout first, then the values. The name lists are compared in order, which works
// because ordered_json keeps the order of the file; a plain json object would sort its keys and
// fail here. The values are then looked up by name, so a wrong order is reported without hiding
// wrong values.
void ExpectMembers(const nrbf::Object& object, const Json& want, const std::string& path) {
  std::vector<std::string> got_names, want_names;
  for (std::size_t i = 0; i < object.type().member_count(); ++i) {
    got_names.push_back(object.type().member_name(i));
  }
  for (const auto& [name, value] : want.items()) want_names.push_back(name);
  EXPECT_EQ(got_names, want_names) << path;
  for (const auto& [name, value] : want.items()) {
    const nrbf::Value* got = object.Find(name);
    ASSERT_NE(got, nullptr) << path << "." << name;
    ExpectValue(*got, value, path + "." + name);
  }
}

// Stems, not file names: each needs both a `.dat` and a `.expected.json` in the data folder. A
// stem added here is picked up by both GoodFixture tests.
const char* const kGoodFixtures[] = {
    "v13_two_chains",        "v13_no_chains",   "v13_null_chains",
    "v13_same_string_twice", "v1_first_format", "not_a_save",
};

class GoodFixture : public testing::TestWithParam<const char*> {};

TEST_P(GoodFixture, MatchesExpectedJson) {
  const std::string name = GetParam();
  Json want = LoadJson(name + ".expected.json");
  // Guards against a JSON file paired with the wrong stream. A missing "file" key reads as null
  // and fails here too.
  ASSERT_EQ(want["file"], name + ".dat");
  ASSERT_TRUE(want["valid"].get<bool>());

  nrbf::Result<nrbf::Document> doc = nrbf::Read(Load(name + ".dat"));
  const nrbf::Object* root = nrbf_test::RootOf(doc);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->class_name(), want["class"].get<std::string>());
  // Library names belong to non-system classes, so the pointer is checked before its name is read.
  ASSERT_NE(root->type().library(), nullptr);
  EXPECT_EQ(root->type().library()->name, want["library"].get<std::string>());
  ExpectMembers(*root, want["members"], root->class_name());
}

// Every proper prefix of a good file is refused as cut short, never read as something else.
TEST_P(GoodFixture, EveryTruncationIsRefused) {
  std::vector<std::uint8_t> bytes = Load(std::string(GetParam()) + ".dat");
  // The whole file has to be readable first; otherwise the refusals below would prove nothing
  // about truncation.
  ASSERT_TRUE(nrbf::Read(bytes).ok());
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    nrbf::Result<nrbf::Document> doc = nrbf::Read(std::span(bytes).first(n));
    ASSERT_FALSE(doc.ok()) << "prefix of " << n << " bytes was accepted";
    // An offset equal to n is allowed: it means the reader stopped exactly at the end of the
    // prefix. Anything larger would point outside the data it was given.
    EXPECT_LE(doc.error().offset, n) << doc.error().message;
    // Both the plain end of data and a count too large for what is left say how much is left.
    EXPECT_TRUE(doc.error().message.ends_with(" left"))
        << "prefix of " << n << ": " << doc.error().message;
  }
}

// Without this line the TEST_P bodies above would have no parameters to run with.
INSTANTIATE_TEST_SUITE_P(Legacy, GoodFixture, testing::ValuesIn(kGoodFixtures));

// `error` is a fragment that must occur in the message, while `offset` must match exactly.
struct BadFixture {
  const char* name;
  std::size_t offset;
  const char* error;
};

const BadFixture kBadFixtures[] = {
    // The runtime would load it, but a stream must open with its header.
    {"corrupt_header", 0, "found record type 0x7f"},
    // Cut right before the root's `language` value.
    {"truncated", 385, "unexpected end of data reading value of member 'language'"},
};

TEST(LegacyFixtures, BrokenFilesAreRefused) {
  for (const BadFixture& fixture : kBadFixtures) {
    SCOPED_TRACE(fixture.name);
    const std::string name = fixture.name;
    Json want = LoadJson(name + ".expected.json");
    // The JSON beside a broken file has to agree that it is invalid, so a fixture can't be moved
    // between the two tables unnoticed.
    ASSERT_EQ(want["file"], name + ".dat");
    ASSERT_FALSE(want["valid"].get<bool>());
    nrbf_test::ExpectError(nrbf::Read(Load(name + ".dat")), fixture.offset, fixture.error);
  }
}

// Sharing is a matter of identity, so this test compares node addresses and not text. Two equal
// strings in separate nodes would pass a text comparison and still lose what the stream says.
TEST(LegacyFixtures, SharedStringInstancesStayShared) {
  nrbf::Result<nrbf::Document> doc = nrbf::Read(Load("v13_same_string_twice.dat"));
  const nrbf::Object* root = nrbf_test::RootOf(doc);
  ASSERT_NE(root, nullptr);
  const nrbf::Array* chains = root->Find("chains")->AsArray();
  ASSERT_NE(chains, nullptr);
  ASSERT_EQ(chains->size(), 3u);
  const nrbf::Object* first = chains->elements()[0].AsObject();
  const nrbf::Object* second = chains->elements()[1].AsObject();
  ASSERT_TRUE(first && second);
  // The later chains reuse the first one's layout through ClassWithId.
  EXPECT_EQ(&first->type(), &second->type());
  for (const char* member : {"name", "mode"}) {
    const nrbf::String* a = first->Find(member)->AsString();
    ASSERT_NE(a, nullptr) << member;
    EXPECT_EQ(a, second->Find(member)->AsString()) << member;
    EXPECT_NE(a->id, 0) << member;
  }
  // The counterpart of the loop above: the "time" strings must be separate nodes, which rules out
  // a reader that hands back one node for everything.
  EXPECT_NE(first->Find("time")->AsString(), second->Find("time")->AsString());
}

TEST(LegacyFixtures, ForeignFilesAreRefused) {
  // A text file and a PNG signature: neither starts with record type 0.
  nrbf_test::ExpectError(nrbf::Read(Load("v13_two_chains.expected.json")), 0,
                         "does not start with a SerializationHeader record");
  // ExpectError takes one fragment, so the same bytes are read again to check the other half of
  // the message. 0x7b is the opening brace of the JSON text.
  nrbf_test::ExpectError(nrbf::Read(Load("v13_two_chains.expected.json")), 0,
                         "found record type 0x7b");
  const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  nrbf_test::ExpectError(nrbf::Read(png), 0, "found record type 0x89");
}

}  // namespace
