/*
 * Tests the archive's JSON writer and its strict reader. Round trips write an archive, read it
 * back and compare the parts. Hand-built documents check the refusals, where the reader gives no
 * archive and an error naming the member at fault by its path, such as chains[1].name. The rest
 * covers damaged bytes, older files, unknown members and repeated ones. The reader takes the
 * shipped games as well, since a hunt must name a game and method that exist.
 */
#include "exchange/ArchiveJson.h"

#include <gtest/gtest.h>

#include <string>

#include "ShippedGames.h"

namespace glint {
namespace {

using test::ShippedGames;

// Names a keyboard can type that a careless writer would break: quotes, escapes, markup, line
// breaks, commas, formulas, accents, emoji, a NUL inside.
HuntArchive ArchiveOfAwkwardNames() {
  HuntArchive archive;
  // The last name gives its length of 10 outright: built from the bare literal, the string would
  // end at the NUL after three characters.
  const std::string names[] = {"Fish, \"Chips\"",
                               "back\\slash\ttab",
                               "<b>&amp;</b>",
                               "two\nlines\r\n",
                               "=HYPERLINK(\"x\")",
                               "ñandú 🎉 ☃",
                               std::string("nul\0inside", 10)};
  // Counts run from 1 to 7. Initializers are evaluated in order, so the test for the instant sees
  // the count already raised: the first chain gets 1, encounters becomes 2, and the chain has an
  // instant. Chains with odd counts have one and those with even counts don't.
  int encounters = 1;
  for (const std::string& name : names)
    archive.chains.push_back({.n = name,
                              .ch = encounters++,
                              .g = 5,
                              .m = 4,
                              .d = "3/1/26 10:00\u202fAM",
                              .t = "1.02:03:04",
                              // Chains saved before the instant was kept have none.
                              .u = encounters % 2 == 0 ? "2026-03-01T09:00:00Z" : ""});
  archive.hunt = {.game = 7, .mode = 4, .chain = 9999, .shinyCharm = true, .seconds = 86400};
  return archive;
}

// Compares whole chains and the whole hunt, so a member that the writer drops or the reader alters
// fails here.
TEST(ArchiveJsonTest, AWrittenArchiveReadsBackAsItWas) {
  const HuntArchive written = ArchiveOfAwkwardNames();
  const ArchiveRead read = ReadArchiveJson(ArchiveToJson(written), ShippedGames());
  ASSERT_TRUE(read.archive) << read.error;
  EXPECT_EQ(read.archive->chains, written.chains);
  EXPECT_EQ(read.archive->hunt, written.hunt);
}

// A hunt of the newer kind: past 9,999, with a target, notes, phases, Custom odds and a paused
// clock, and hunts kept beside it.
TEST(ArchiveJsonTest, DetailsAndKeptHuntsReadBackAsTheyWere) {
  HuntArchive written = ArchiveOfAwkwardNames();
  // One phase has an empty name and date, which must come back as a phase and not be dropped as
  // blank.
  const HuntDetails details{.targetName = "Ditto \"B\"",
                            .huntNotes = "Route 3\nsecond save",
                            .phases = {{.n = "Zubat", .ch = 120, .d = "3/1/26 10:00 AM"},
                                       {.n = "", .ch = 12345, .d = ""}},
                            .customOdds = 683,
                            .customCharmRolls = 1};
  written.chains[0].hd = details;
  // The largest count the reader takes; one more is refused in the table of bad files below.
  written.chains[1].ch = 999'999'999;
  written.hunt = {.game = 7,
                  .mode = 4,
                  .chain = 123456,
                  .shinyCharm = false,
                  .seconds = 5,
                  .details = details,
                  .paused = true};
  // One kept hunt has no details and the other has them, so both forms pass through the same list.
  written.keptHunts = {{.game = 0, .mode = 1, .chain = 11, .shinyCharm = true, .seconds = 3},
                       {.game = 5, .mode = 0, .chain = 10500, .details = details}};
  const ArchiveRead read = ReadArchiveJson(ArchiveToJson(written), ShippedGames());
  ASSERT_TRUE(read.archive) << read.error;
  EXPECT_EQ(read.archive->chains, written.chains);
  EXPECT_EQ(read.archive->hunt, written.hunt);
  EXPECT_EQ(read.archive->keptHunts, written.keptHunts);
}

// Files written before these members existed read as fresh hunts, and a hunt without them
// writes none, so such files stay as they were.
TEST(ArchiveJsonTest, AFileWithoutTheNewerMembersReadsAsBeforeAndIsWrittenSo) {
  // Written out by hand instead of by ArchiveToJson, so the old form stays fixed even when the
  // writer changes.
  const ArchiveRead read = ReadArchiveJson(
      R"({"format":"glint-hunts","version":1,"chains":[{"name":"A","encounters":3,"game":0,)"
      R"("method":1,"saved":"d","duration":"00:00:01"}],"hunt":{"game":0,"method":0,)"
      R"("encounters":4,"shinyCharm":false,"seconds":9}})",
      ShippedGames());
  ASSERT_TRUE(read.archive) << read.error;
  EXPECT_EQ(read.archive->chains[0].hd, HuntDetails{});
  EXPECT_EQ(read.archive->hunt.details, HuntDetails{});
  EXPECT_FALSE(read.archive->hunt.paused);
  EXPECT_TRUE(read.archive->keptHunts.empty());
  const std::string rewritten = ArchiveToJson(*read.archive);
  // Looks for the bare words anywhere in the text, so the sample's own names and values must not
  // contain them.
  for (const char* member : {"keptHunts", "phases", "target", "notes", "customOdds", "paused"})
    EXPECT_EQ(rewritten.find(member), std::string::npos) << member;
}

// A smallest valid chain, which the bad cases alter one member at a time.
constexpr const char* kGoodChain =
    R"({"name":"A","encounters":3,"game":0,"method":1,"saved":"d","duration":"00:00:01"})";
// A valid hunt at zero, used wherever a case is about something else.
constexpr const char* kGoodHunt =
    R"({"game":0,"method":0,"encounters":0,"shinyCharm":false,"seconds":0})";

// Joins a document from ready JSON pieces. A test replaces one piece and leaves the others valid,
// so the reader's error can come only from that piece. The pieces are not checked or escaped.
std::string Document(const std::string& chains, const std::string& hunt = kGoodHunt,
                     const std::string& head = R"("format":"glint-hunts","version":1)") {
  return "{" + head + R"(,"chains":)" + chains + R"(,"hunt":)" + hunt + "}";
}

// Gives a list with one chain in which a piece of kGoodChain has been swapped. The piece must
// occur there exactly as written: if find fails, replace throws std::out_of_range.
std::string Chain(const std::string& replaced, const std::string& by) {
  std::string chain = kGoodChain;
  chain.replace(chain.find(replaced), replaced.size(), by);
  return "[" + chain + "]";
}

TEST(ArchiveJsonTest, ABadFileIsRefusedNamingWhatIsWrong) {
  struct Case {
    std::string text;
    std::string error;
  };
  // The reader reports the first fault it meets, so a list of several bad chains names chains[0].
  // Number limits are tried just outside: 1000000000 is one above the largest count, and -1 one
  // below the smallest. The deep case puts 64 lists inside the document's own object, which makes
  // 65 levels and is one too many.
  const Case cases[] = {
      {"", "the file is not JSON"},
      {"{\"format\":", "the file is not JSON"},
      {"\xff\xfe{}", "the file is not JSON"},
      {"[]", "the file is not a JSON object"},
      {"{}", "format is missing"},
      {Document("[]", kGoodHunt, R"("format":"other","version":1)"),
       "format is not \"glint-hunts\""},
      {Document("[]", kGoodHunt, R"("format":"glint-hunts")"), "version is missing"},
      {Document("[]", kGoodHunt, R"("format":"glint-hunts","version":"1")"),
       "version is not a whole number"},
      {Document("[]", kGoodHunt, R"("format":"glint-hunts","version":2)"),
       "version 2 is not one this app reads (it reads 1)"},
      {Document("{}"), "chains is not a list"},
      {Document("[7]"), "chains[0] is not an object"},
      {Document("[" + std::string(kGoodChain) + ",{}]"), "chains[1].name is missing"},
      {Document(Chain(R"("name":"A")", R"("name":5)")), "chains[0].name is not a text"},
      {Document(Chain(R"("encounters":3)", R"("encounters":3.5)")),
       "chains[0].encounters is not a whole number"},
      {Document(Chain(R"("encounters":3)", R"("encounters":1000000000)")),
       "chains[0].encounters is 1000000000, outside 0..999999999"},
      {Document(Chain(R"("encounters":3)", R"("encounters":-1)")),
       "chains[0].encounters is -1, outside 0..999999999"},
      {Document(Chain(R"("encounters":3)", R"("encounters":3,"customOdds":0)")),
       "chains[0].customOdds is 0, outside 1..2147483647"},
      {Document(Chain(R"("encounters":3)", R"("encounters":3,"phases":{})")),
       "chains[0].phases is not a list"},
      {Document(Chain(R"("encounters":3)", R"("encounters":3,"phases":[{"name":"x"}])")),
       "chains[0].phases[0].encounters is missing"},
      {"{" + std::string(R"("format":"glint-hunts","version":1,"chains":[],"hunt":)") + kGoodHunt +
           R"(,"keptHunts":{}})",
       "keptHunts is not a list"},
      {"{" + std::string(R"("format":"glint-hunts","version":1,"chains":[],"hunt":)") + kGoodHunt +
           R"(,"keptHunts":[{"game":99,"method":0,"encounters":1,"shinyCharm":false,"seconds":0}]})",
       "keptHunts[0].game 99 is no game of this app"},
      {Document(Chain(R"("game":0)", R"("game":-1)")),
       "chains[0].game is -1, outside 0..2147483647"},
      {Document(Chain(R"("game":0)", R"("game":99999999999)")),
       "chains[0].game is 99999999999, outside 0..2147483647"},
      {Document(Chain(R"("saved":"d")", R"("saved":null)")), "chains[0].saved is not a text"},
      {Document(Chain(R"("saved":"d")", R"("saved":"d","savedUtc":5)")),
       "chains[0].savedUtc is not a text"},
      {Document(Chain(R"("saved":"d")", R"("saved":"d","savedUtc":"1/2/27 10:34 PM")")),
       "chains[0].savedUtc is not a UTC instant such as 2027-01-02T22:34:05Z"},
      {Document("[]", "[]"), "hunt is not an object"},
      {Document("[]", R"({"game":0,"method":0,"encounters":0,"seconds":0})"),
       "hunt.shinyCharm is missing"},
      {Document("[]", R"({"game":0,"method":0,"encounters":0,"shinyCharm":1,"seconds":0})"),
       "hunt.shinyCharm is not true or false"},
      {Document("[]", R"({"game":0,"method":0,"encounters":0,"shinyCharm":false,"seconds":-5})"),
       "hunt.seconds is -5, outside 0..2147483647"},
      {"{\"format\":\"glint-hunts\",\"version\":1,\"chains\":[]}", "hunt is missing"},
      {Document("[]", R"({"game":99,"method":0,"encounters":0,"shinyCharm":false,"seconds":0})"),
       "hunt.game 99 is no game of this app"},
      {Document("[]", R"({"game":0,"method":5,"encounters":0,"shinyCharm":false,"seconds":0})"),
       "hunt.method 5 is no method of game 0"},
      {Document("[]", kGoodHunt,
                R"("format":"glint-hunts","version":1,"notes":)" + std::string(64, '[') +
                    std::string(64, ']')),
       "the file nests deeper than 64 levels"},
      {Document(Chain(R"("name":"A")", R"("name":{"first":"A"})")), "chains[0].name is not a text"},
      {Document("[]", kGoodHunt, R"("format":["glint-hunts"],"version":1)"),
       "format is not \"glint-hunts\""},
      {Document("[{},[],3]"), "chains[0].name is missing"},
      {Document("[" + std::string(kGoodChain) + ",[1]]"), "chains[1] is not an object"},
  };
  for (const Case& bad : cases) {
    const ArchiveRead read = ReadArchiveJson(bad.text, ShippedGames());
    EXPECT_FALSE(read.archive) << bad.text;
    // The whole message is compared, so rewording an error in the reader means changing the table
    // too.
    EXPECT_EQ(read.error, bad.error) << bad.text;
  }
}

// Whatever a damaged file holds, the reader either refuses it with a reason or gives an archive
// whose every member the hunt can take.
void ExpectRefusedOrFit(const std::string& text) {
  const ArchiveRead read = ReadArchiveJson(text, ShippedGames());
  // Refusal is a fine outcome as long as it gives a reason; the checks below are for an archive
  // that was accepted.
  if (!read.archive) {
    EXPECT_FALSE(read.error.empty()) << text;
    return;
  }
  for (const HuntArchive::SavedChain& chain : read.archive->chains) {
    // Holds for the archive damaged below, whose chain counts have one digit: a single changed
    // byte can't bring them near 9999. Input with larger counts would need a wider bound, as the
    // reader itself takes up to 999999999.
    EXPECT_TRUE(chain.ch >= 0 && chain.ch <= 9999) << text;
    EXPECT_TRUE(chain.g >= 0 && chain.m >= 0) << text;
  }
  // The hunt must name a shipped game and one of its methods, while a chain's numbers need only be
  // non-negative.
  EXPECT_NE(ShippedGames().GetMode(read.archive->hunt.game, read.archive->hunt.mode), nullptr);
}

TEST(ArchiveJsonTest, EveryCutAndEveryByteChangedIsRefusedOrFit) {
  const std::string good = ArchiveToJson(ArchiveOfAwkwardNames());
  // Stops one short of the full length, so each text lacks at least its last byte.
  for (std::size_t length = 0; length < good.size(); ++length)
    ExpectRefusedOrFit(good.substr(0, length));
  // Tries eight bytes at each position: JSON punctuation, a digit, a minus sign, a NUL and a byte
  // that UTF-8 never uses. They hit structure, numbers and names alike. Where the byte was already
  // the same, the good text itself is read.
  for (std::size_t at = 0; at < good.size(); ++at)
    for (char replacement : {'"', '{', ']', '9', '-', ',', '\0', '\xff'}) {
      std::string damaged = good;
      damaged[at] = replacement;
      ExpectRefusedOrFit(damaged);
    }
}

TEST(ArchiveJsonTest, AChainIsTakenAsTheChainListKeepsOne) {
  // An empty name from a rename, a game no longer shipped: the list shows both, so an archive
  // of that list reads back whole.
  const ArchiveRead read = ReadArchiveJson(
      Document(R"([{"name":"","encounters":3,"game":99,"method":7,"saved":"","duration":"x"}])"),
      ShippedGames());
  // Game 99 would be refused in the hunt, which has to run with it, but a saved chain is only
  // shown.
  ASSERT_TRUE(read.archive) << read.error;
  EXPECT_EQ(read.archive->chains, (std::vector<HuntArchive::SavedChain>{
                                      {.n = "", .ch = 3, .g = 99, .m = 7, .d = "", .t = "x"}}));
}

TEST(ArchiveJsonTest, TheSavedInstantIsWrittenOnlyForChainsThatKeepOne) {
  HuntArchive archive;
  archive.chains = {{.n = "old", .d = "1/2/27 10:34\u202fPM"},
                    {.n = "new", .d = "1/2/27 10:34\u202fPM", .u = "2027-01-02T22:34:00Z"}};
  const std::string text = ArchiveToJson(archive);
  // The first and last occurrence are the same, so there is at most one. The next check shows that
  // it exists and belongs to the chain with an instant. It also fixes the blank the writer puts
  // after a colon.
  EXPECT_EQ(text.find("savedUtc"), text.rfind("savedUtc"));
  EXPECT_NE(text.find(R"("savedUtc": "2027-01-02T22:34:00Z")"), std::string::npos) << text;
}

// Members an archive does not use, nested or not, in the document, a chain or the hunt, are
// passed over; a member given twice counts by its last value.
TEST(ArchiveJsonTest, MembersTheArchiveDoesNotUseArePassedOverWhereverTheyAre) {
  // Reaches the depth limit exactly where it sits in a chain: the document, the chains list and
  // the chain make 3 levels, the 60 lists bring it to 63 and the inner object to 64. That object's
  // "name" must not be mistaken for the chain's own.
  const std::string nested = std::string(60, '[') + R"({"name":7})" + std::string(60, ']');
  // Gives chains twice and the hunt's encounters twice. The second chains list replaces the first
  // instead of adding to it, so chain B is gone and A alone remains, and the count is 3, not 2.
  const std::string text =
      R"({"notes":)" + nested + R"(,"format":"glint-hunts","version":1,"chains":[{"x":)" + nested +
      R"(,"name":"B","encounters":1,"game":0,"method":1,"saved":"d","duration":"t"}],)" +
      R"("chains":[)" + kGoodChain + R"(],"hunt":{"colour":{"r":1},"game":0,"method":0,)" +
      R"("encounters":2,"shinyCharm":true,"seconds":5,"encounters":3}})";
  const ArchiveRead read = ReadArchiveJson(text, ShippedGames());
  ASSERT_TRUE(read.archive) << read.error;
  ASSERT_EQ(read.archive->chains.size(), 1u);
  EXPECT_EQ(read.archive->chains[0].n, "A");
  EXPECT_EQ(
      read.archive->hunt,
      (HuntArchive::Hunt{.game = 0, .mode = 0, .chain = 3, .shinyCharm = true, .seconds = 5}));
}

// Shows that the unaltered pieces are accepted. Without this, the refusals above could come from a
// fault in the pieces themselves and not from the change under test.
TEST(ArchiveJsonTest, AGoodFileAfterTheBadOnesIsTaken) {
  const ArchiveRead read =
      ReadArchiveJson(Document("[" + std::string(kGoodChain) + "]"), ShippedGames());
  ASSERT_TRUE(read.archive) << read.error;
  ASSERT_EQ(read.archive->chains.size(), 1u);
  EXPECT_EQ(read.archive->chains[0].m, 1);
}

}  // namespace
}  // namespace glint
