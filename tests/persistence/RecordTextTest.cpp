/*
 * Pins down the exact JSON text of saved records and how that text is read back. Each record type
 * lists its members in Fields(), and that list sets the order in which they are written and in
 * which faults are reported. RecordToText writes a record, and RecordFromText reads one strictly,
 * giving nothing and a reason when a member is bad. ReadRecordText is the forgiving reader: it
 * keeps the parts that read, lists the faults in the rest, and gives no record when the text is
 * broken JSON or not an object. The cases go from writing, through strict reading, to recovery.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "chains/ChainManager.h"
#include "engine/RecordJson.h"
#include "hunt/ShinyManager.h"
#include "persistence/DataManager.h"
#include "timer/TimeManager.h"

namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

using Hunt = glint::ShinyManager::UserData;
using Timer = glint::TimeManager::UserData;
using Chains = glint::ChainManager::UserData;
using Stamp = glint::DataManager::UserData;

// Texts are compared character for character, so reordering a field list or changing a default
// fails here. An empty Hunt still writes all six members, with view1 true, and an empty list is
// written as []. The narrow space U+202F in the date goes out as it is, not as an escape, and
// ticks keeps its plain digits with no exponent.
TEST(RecordTextTest, EveryRecordIsWrittenInDeclarationOrderWithoutWhitespace) {
  Chains chains{.chains = {{.n = "Night run",
                            .ch = 512,
                            .g = 3,
                            .m = 1,
                            .d = "3/14/26 9:05\u202FAM",
                            .t = "01:02:05"}},
                .numChains = 4};
  EXPECT_EQ(engine::RecordToText(Hunt{.gameSelected = 2,
                                      .modeSelected = 1,
                                      .shinyCharm = true,
                                      .chain = 40,
                                      .view1 = false,
                                      .percent = true}),
            R"({"gameSelected":2,"modeSelected":1,"shinyCharm":true,"chain":40,"view1":false,)"
            R"("percent":true})");
  EXPECT_EQ(engine::RecordToText(Hunt{}),
            R"({"gameSelected":0,"modeSelected":0,"shinyCharm":false,"chain":0,"view1":true,)"
            R"("percent":false})");
  EXPECT_EQ(engine::RecordToText(Timer{.t = 125}), R"({"t":125})");
  EXPECT_EQ(engine::RecordToText(chains),
            "{\"chains\":[{\"n\":\"Night run\",\"ch\":512,\"g\":3,\"m\":1,"
            "\"d\":\"3/14/26 9:05\u202FAM\",\"t\":\"01:02:05\"}],\"numChains\":4}");
  EXPECT_EQ(engine::RecordToText(Chains{}), R"({"chains":[],"numChains":0})");
  EXPECT_EQ(engine::RecordToText(Stamp{.ticks = 639028656000000000}),
            R"({"ticks":639028656000000000})");
}

// The rule holds at both levels: details is absent while it equals a fresh one, and once present
// it names just the members that changed. With a name and odds set, neither the notes nor the
// phases appear in the text.
TEST(RecordTextTest, AnOptionalMemberIsWrittenOnlyWhenItDiffersFromAFreshRecord) {
  const std::string head =
      R"({"gameSelected":0,"modeSelected":0,"shinyCharm":false,"chain":0,"view1":true,)"
      R"("percent":false)";
  Hunt hunt;
  EXPECT_EQ(engine::RecordToText(hunt), head + "}");
  hunt.details.targetName = "Ditto";
  hunt.details.customOdds = 683;
  EXPECT_EQ(engine::RecordToText(hunt),
            head + R"(,"details":{"targetName":"Ditto","customOdds":683}})");
  // Members of a phase are not optional, so its empty name is still written as "n":"" beside the
  // count and the date.
  hunt.details.phases = {{.n = "", .ch = 12, .d = "d"}};
  const std::string text = engine::RecordToText(hunt);
  EXPECT_THAT(text, HasSubstr(R"("phases":[{"n":"","ch":12,"d":"d"}])"));
  std::string error;
  const std::optional<Hunt> read = engine::RecordFromText<Hunt>(text, error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(read->details, hunt.details);
  // Back at a fresh value, a member goes from the text again.
  hunt.details = {};
  EXPECT_EQ(engine::RecordToText(hunt), head + "}");
}

TEST(RecordTextTest, ANameWithQuotesBackslashesControlsAndNonAsciiTextSurvivesTheRoundTrip) {
  const std::string name = "Say \"hi\" \\ o'k_1.\n\t\x01\x1f\x7f \u00f1and\u00fa \u8272 \U0001F31F";
  const Chains record{.chains = {{.n = name, .ch = 1, .g = 0, .m = 0, .d = "", .t = "00:00:01"}},
                      .numChains = 1};
  const std::string text = engine::RecordToText(record);
  EXPECT_EQ(text,
            "{\"chains\":[{\"n\":\"Say \\\"hi\\\" \\\\ o'k_1.\\n\\t\\u0001\\u001f\x7f "
            "\u00f1and\u00fa \u8272 \U0001F31F\",\"ch\":1,\"g\":0,\"m\":0,\"d\":\"\","
            "\"t\":\"00:00:01\"}],\"numChains\":1}");
  std::string error;
  const std::optional<Chains> read = engine::RecordFromText<Chains>(text, error);
  ASSERT_TRUE(read.has_value()) << error;
  ASSERT_EQ(read->chains.size(), 1u);
  EXPECT_EQ(read->chains[0].n, name);
}

TEST(RecordTextTest, BytesThatAreNotUtf8AreReplacedRatherThanFailingTheSave) {
  // The byte 0xff cannot occur in UTF-8, so it is written as U+FFFD, the three bytes EF BF BD, and
  // the text around it stays. The space after \xff matters in the source: without it the b of
  // "byte" would be read as another hex digit.
  const Chains record{.chains = {{.n = "bad \xff byte"}}, .numChains = 1};
  EXPECT_THAT(engine::RecordToText(record), HasSubstr("\"n\":\"bad \xEF\xBF\xBD byte\""));
}

// 200 does not fit a signed byte, where it would turn into -56, so kBlue shows that the enum is
// stored through its unsigned underlying type.
enum class Colour : std::uint8_t { kRed = 1, kBlue = 200 };

// Gives the writer one member of each number kind, plus a list of floats. The order in Fields() is
// the order of the expected texts below.
struct Numbers {
  float f = 0;
  double d = 0;
  std::int64_t big = 0;
  std::uint64_t huge = 0;
  Colour colour = Colour::kRed;
  std::vector<float> fs;
  static constexpr auto Fields() {
    return std::tuple{
        engine::Field("f", &Numbers::f),           engine::Field("d", &Numbers::d),
        engine::Field("big", &Numbers::big),       engine::Field("huge", &Numbers::huge),
        engine::Field("colour", &Numbers::colour), engine::Field("fs", &Numbers::fs)};
  }
};

TEST(RecordTextTest, NumbersAreWrittenInTheirStoredFormAndReadBackTheSame) {
  struct Case {
    Numbers record;
    const char* text;
  };
  const Case cases[] = {
      {{0.8f,
        0.1,
        INT64_MIN,
        UINT64_MAX,
        Colour::kBlue,
        {1.0f, -0.0f, 1e8f, 1e20f, 1.5e-7f, 3.4028235e38f, 1e-45f, 0.0001f, 123456.7f}},
       R"({"f":0.8,"d":0.1,"big":-9223372036854775808,"huge":18446744073709551615,"colour":200,)"
       R"("fs":[1,0,100000000.0,1e+20,1.5e-07,3.4028235e+38,1e-45,0.0001,123456.7]})"},
      {{-1.25f, 123456789012345680000.0, -1, 1, Colour::kRed, {1e16f, 1e-5f}},
       R"({"f":-1.25,"d":1.2345678901234568e+20,"big":-1,"huge":1,"colour":1,)"
       R"("fs":[1e+16,1e-05]})"},
      {{1e15f, 5e-324, 0, 0, Colour::kRed, {}},
       R"({"f":1e+15,"d":5e-324,"big":0,"huge":0,"colour":1,"fs":[]})"},
      {{0, 0.30000000000000004, 0, 0, Colour::kRed, {}},
       R"({"f":0,"d":0.30000000000000004,"big":0,"huge":0,"colour":1,"fs":[]})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::RecordToText(c.record), c.text);
    std::string error;
    const std::optional<Numbers> read = engine::RecordFromText<Numbers>(c.text, error);
    ASSERT_TRUE(read.has_value()) << c.text << ": " << error;
    EXPECT_EQ(read->f, c.record.f) << c.text;
    EXPECT_EQ(read->d, c.record.d) << c.text;
    EXPECT_EQ(read->big, c.record.big) << c.text;
    EXPECT_EQ(read->huge, c.record.huge) << c.text;
    EXPECT_EQ(read->colour, c.record.colour) << c.text;
    // -0.0f is written as 0 and loses its sign; the comparison still holds because == treats the
    // two zeros as equal.
    EXPECT_EQ(read->fs, c.record.fs) << c.text;
  }
  // A number that is not finite has no JSON form; it is stored as null.
  const float infinity = std::numeric_limits<float>::infinity();
  // Inside a list the null keeps the place of its element, so the list does not get shorter.
  EXPECT_EQ(engine::RecordToText(Numbers{.f = std::nanf(""), .d = infinity, .fs = {-infinity}}),
            R"({"f":null,"d":null,"big":0,"huge":0,"colour":1,"fs":[null]})");
}

TEST(RecordTextTest, MissingMembersKeepFreshValuesAndUnknownOnesAreIgnored) {
  std::string error;
  // "colour" and "nested" are not members of Hunt, so their kinds do not matter. The members also
  // arrive out of declaration order, and view1 stays true because that is its fresh value, not
  // false.
  const std::optional<Hunt> hunt = engine::RecordFromText<Hunt>(
      R"({"chain":7,"colour":"red","nested":{"a":[1,2]},"gameSelected":3})", error);
  ASSERT_TRUE(hunt.has_value()) << error;
  EXPECT_EQ(hunt->gameSelected, 3);
  EXPECT_EQ(hunt->modeSelected, 0);
  EXPECT_EQ(hunt->chain, 7);
  EXPECT_FALSE(hunt->shinyCharm);
  EXPECT_TRUE(hunt->view1);
  EXPECT_FALSE(hunt->percent);

  // numChains is read as it stands and is not matched against the list: 9 is kept beside a single
  // chain.
  const std::optional<Chains> chains =
      engine::RecordFromText<Chains>(R"({"numChains":9,"chains":[{"n":"old","ch":5}]})", error);
  ASSERT_TRUE(chains.has_value()) << error;
  EXPECT_EQ(chains->numChains, 9);
  ASSERT_EQ(chains->chains.size(), 1u);
  EXPECT_EQ(chains->chains[0].n, "old");
  EXPECT_EQ(chains->chains[0].ch, 5);
  EXPECT_EQ(chains->chains[0].d, "");
  EXPECT_EQ(chains->chains[0].t, "");
}

// INT64_MAX would round up to 2^63 if it were read through a double, so this value shows that
// integers are read exactly. One step past the upper 32-bit edge, 2147483648, is refused in the
// next test.
TEST(RecordTextTest, StoredIntegersReadBackAtTheEdgesOfTheirRange) {
  std::string error;
  const std::optional<Stamp> stamp =
      engine::RecordFromText<Stamp>(R"({"ticks":9223372036854775807})", error);
  ASSERT_TRUE(stamp.has_value()) << error;
  EXPECT_EQ(stamp->ticks, INT64_MAX);
  const std::optional<Hunt> hunt =
      engine::RecordFromText<Hunt>(R"({"chain":-2147483648,"gameSelected":2147483647})", error);
  ASSERT_TRUE(hunt.has_value()) << error;
  EXPECT_EQ(hunt->chain, INT32_MIN);
  EXPECT_EQ(hunt->gameSelected, INT32_MAX);
}

// One bad member refuses the whole record here, and values are not converted to fit: "12" is not
// taken as a number, 1.5 is not cut to 1, and 1 is not taken as true. A null does not count as a
// missing member either.
TEST(RecordTextTest, TextThatIsNotValidForItsRecordIsRefusedWithTheReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  for (const Case& c : {
           Case{"", "not valid JSON"},
           Case{"{\"chain\":3", "not valid JSON"},
           Case{"[1,2]", "not a JSON object"},
           Case{"\"text\"", "not a JSON object"},
           Case{R"({"chain":"12"})", "member \"chain\": not a 32-bit integer"},
           Case{R"({"chain":2147483648})", "member \"chain\": not a 32-bit integer"},
           Case{R"({"chain":1.5})", "member \"chain\": not a 32-bit integer"},
           Case{R"({"shinyCharm":1})", "member \"shinyCharm\": not a boolean"},
           Case{R"({"view1":null})", "member \"view1\": not a boolean"},
       }) {
    std::string error;
    EXPECT_FALSE(engine::RecordFromText<Hunt>(c.text, error).has_value()) << c.text;
    EXPECT_EQ(error, c.reason) << c.text;
  }
  // The reason spells out the path from the outermost member inwards, with elements counted from
  // 0, so the 3 after one good chain is element 1.
  for (const Case& c : {
           Case{R"({"chains":{"n":"x"}})", "member \"chains\": not a list"},
           Case{R"({"chains":[{"n":"x"},3]})", "member \"chains\": element 1: not a JSON object"},
           Case{R"({"chains":[{"n":7}]})",
                "member \"chains\": element 0: member \"n\": not a text"},
       }) {
    std::string error;
    EXPECT_FALSE(engine::RecordFromText<Chains>(c.text, error).has_value()) << c.text;
    EXPECT_EQ(error, c.reason) << c.text;
  }
}

// Covers a stray byte, a low surrogate alone, a high surrogate with no low one after it, a member
// name cut off inside a character, a surrogate encoded as three bytes, and an overlong form. The
// last ones sit inside unknown members: these are ignored for their content, but their text must
// still be valid, and even the forgiving reader gives no record.
TEST(RecordTextTest, BrokenUtf8OrALoneSurrogateAnywhereIsNotValidJson) {
  for (const char* text : {
           "{\"chains\":[{\"n\":\"a\xff\"}]}",
           "{\"chains\":[{\"n\":\"\\udc00\"}]}",
           "{\"chains\":[{\"n\":\"\\ud83c x\"}]}",
           "{\"n\xc3\":1}",
           "{\"unknown\":{\"deeper\":[{\"k\xed\xa0\x80\":1}]}}",
           "{\"unknown\":[\"\xc0\xaf\"]}",
       }) {
    const engine::RecordRead<Chains> read = engine::ReadRecordText<Chains>(text);
    EXPECT_FALSE(read.record.has_value()) << text;
    EXPECT_EQ(read.error, "not valid JSON") << text;
  }
}

// A fault as (part, reason, dropped), for comparing whole lists.
using Fault = std::tuple<std::string, std::string, bool>;

// Keeps the order of the faults, since the tests compare the lists element by element.
std::vector<Fault> Faults(const std::vector<engine::RecordFault>& faults) {
  std::vector<Fault> plain;
  for (const engine::RecordFault& fault : faults)
    plain.emplace_back(fault.part, fault.reason, fault.dropped);
  return plain;
}

TEST(RecordTextTest, AChainListWithBadPartsKeepsEveryOtherChainAndNamesEachFault) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<std::string> names;
    int numChains;
    std::vector<Fault> faults;
  };
  // dropped is true when a whole list element is left out, and false when a member just falls back
  // to its fresh value. An element with any bad member goes as a whole, and its reasons are joined
  // by "; ". Its index is its place in the text, not in the list that remains. 4294967296 is 2^32,
  // which would become 0 if it were cut to 32 bits. numChains keeps its stored value even when
  // chains are dropped.
  const Case cases[] = {
      {"a count past the 32-bit range",
       R"({"chains":[{"n":"a","ch":1},{"n":"b","ch":4294967296},{"n":"c"}],"numChains":3})",
       {"a", "c"},
       3,
       {{"member \"chains\": element 1", "member \"ch\": not a 32-bit integer", true}}},
      {"an element that is not a record",
       R"({"chains":[null,{"n":"a"}],"numChains":2})",
       {"a"},
       2,
       {{"member \"chains\": element 0", "not a JSON object", true}}},
      {"every bad member of an element is named",
       R"({"chains":[{"n":7,"ch":1,"g":"x"},{"n":"b"}],"numChains":2})",
       {"b"},
       2,
       {{"member \"chains\": element 0",
         "member \"n\": not a text; member \"g\": not a 32-bit integer", true}}},
      {"a null list",
       R"({"chains":null,"numChains":4})",
       {},
       4,
       {{"member \"chains\"", "not a list", false}}},
      {"a member of the wrong kind",
       R"({"chains":[{"n":"a"}],"numChains":"4"})",
       {"a"},
       0,
       {{"member \"numChains\"", "not a 32-bit integer", false}}},
  };
  for (const Case& c : cases) {
    const engine::RecordRead<Chains> read = engine::ReadRecordText<Chains>(c.text);
    ASSERT_TRUE(read.record.has_value()) << c.what << ": " << read.error;
    std::vector<std::string> names;
    for (const auto& chain : read.record->chains) names.push_back(chain.n);
    EXPECT_EQ(names, c.names) << c.what;
    EXPECT_EQ(read.record->numChains, c.numChains) << c.what;
    EXPECT_THAT(Faults(read.faults), ElementsAreArray(c.faults)) << c.what;
  }
}

TEST(RecordTextTest, AMemberGivenTwiceIsReadFromItsLastValueAndFaultsFollowTheFieldList) {
  struct Case {
    const char* text;
    std::vector<std::string> names;
    int numChains;
    std::vector<Fault> faults;
  };
  // A bad last value does not fall back to a good earlier one: 3 followed by "x" gives the fresh 0
  // and a fault, while "x" followed by 3 gives 3 and no fault. Where the text has ch before n, or
  // numChains before chains, the faults still come in the order of Fields().
  const Case cases[] = {
      {R"({"numChains":3,"numChains":"x"})",
       {},
       0,
       {{"member \"numChains\"", "not a 32-bit integer", false}}},
      {R"({"numChains":"x","numChains":3})", {}, 3, {}},
      {R"({"chains":[{"n":"a"}],"chains":null})",
       {},
       0,
       {{"member \"chains\"", "not a list", false}}},
      {R"({"chains":[{"n":"a","n":"b"}]})", {"b"}, 0, {}},
      {R"({"chains":[{"ch":"x","n":7}]})",
       {},
       0,
       {{"member \"chains\": element 0",
         "member \"n\": not a text; member \"ch\": not a 32-bit integer", true}}},
      {R"({"numChains":"x","chains":7})",
       {},
       0,
       {{"member \"chains\"", "not a list", false},
        {"member \"numChains\"", "not a 32-bit integer", false}}},
  };
  for (const Case& c : cases) {
    const engine::RecordRead<Chains> read = engine::ReadRecordText<Chains>(c.text);
    ASSERT_TRUE(read.record.has_value()) << c.text << ": " << read.error;
    std::vector<std::string> names;
    for (const auto& chain : read.record->chains) names.push_back(chain.n);
    EXPECT_EQ(names, c.names) << c.text;
    EXPECT_EQ(read.record->numChains, c.numChains) << c.text;
    EXPECT_THAT(Faults(read.faults), ElementsAreArray(c.faults)) << c.text;
  }
}

struct Inner {
  // Fresh values other than 0 let the test tell a member left at its default from one that was set
  // to zero.
  int a = 1;
  int b = 2;
  static constexpr auto Fields() {
    return std::tuple{engine::Field("a", &Inner::a), engine::Field("b", &Inner::b)};
  }
};

struct Outer {
  Inner inner;
  int count = 0;
  static constexpr auto Fields() {
    return std::tuple{engine::Field("inner", &Outer::inner), engine::Field("count", &Outer::count)};
  }
};

// Unlike a list element, a nested record is not dropped for one bad member: with a given as "x"
// and b as 5, a stays at its fresh 1 and b reads 5. When inner is not an object at all, both keep
// their fresh values, 1 and 2, and the fault names inner itself. In both cases count is still
// read.
TEST(RecordTextTest, ANestedRecordKeepsTheMembersThatReadAndOnlyItsBadOnesFresh) {
  struct Case {
    const char* text;
    int a, b;
    std::vector<Fault> faults;
  };
  for (const Case& c : {
           Case{R"({"inner":{"a":"x","b":5},"count":3})",
                1,
                5,
                {{"member \"inner\": member \"a\"", "not a 32-bit integer", false}}},
           Case{R"({"inner":[5],"count":3})",
                1,
                2,
                {{"member \"inner\"", "not a JSON object", false}}},
       }) {
    const engine::RecordRead<Outer> read = engine::ReadRecordText<Outer>(c.text);
    ASSERT_TRUE(read.record.has_value()) << c.text << ": " << read.error;
    EXPECT_EQ(read.record->inner.a, c.a) << c.text;
    EXPECT_EQ(read.record->inner.b, c.b) << c.text;
    EXPECT_EQ(read.record->count, 3) << c.text;
    EXPECT_THAT(Faults(read.faults), ElementsAreArray(c.faults)) << c.text;
  }
}

// "null" and "[1,2]" are valid JSON but not objects, so they are refused like broken text, with a
// reason in error.
TEST(RecordTextTest, OnlyTextThatIsNoRecordAtAllReadsAsNothing) {
  for (const char* text : {"", "{\"chains\":[", "[1,2]", "null"}) {
    const engine::RecordRead<Chains> read = engine::ReadRecordText<Chains>(text);
    EXPECT_FALSE(read.record.has_value()) << text;
    EXPECT_FALSE(read.error.empty()) << text;
  }
  const engine::RecordRead<Chains> good =
      engine::ReadRecordText<Chains>(R"({"chains":[{"n":"a"}],"numChains":1})");
  ASSERT_TRUE(good.record.has_value()) << good.error;
  // A clean read leaves the fault list empty, so a caller can tell it from a read that lost
  // something.
  EXPECT_TRUE(good.faults.empty());
}

}  // namespace
