/*
 * Checks how player data is written, versioned and read at title and publisher level, and how
 * operator-loaded data is read. Most tests write through an update request and then judge the
 * result by a separate read, so they test what was stored and not only what the update answered.
 * Title and publisher entries and their version counters must stay independent, as must those of
 * different players. Refused updates are followed by a read that shows nothing changed.
 */
#include <chrono>

#include "Conformance.h"

namespace service::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Key;
using ::testing::UnorderedElementsAre;

TEST_P(ServiceConformance, UserDataKeepsEachEntryWithItsUpdateTimeAndPermission) {
  const SignedIn player = NewPlayer("phone");
  ASSERT_THAT(Call(UpdateUserDataRequest{{{"a", "1"}, {"b", "2"}}, {}, {}}, player.ticket),
              Succeeds());
  // The clock moves only when told to, so the two update times can be compared for exactly five
  // seconds.
  endpoint().AdvanceClock(std::chrono::seconds(5));
  // Only "b" is named here, so "a" must keep its value, its earlier time and the Private
  // permission it got by default.
  ASSERT_THAT(Call(UpdateUserDataRequest{{{"b", "3"}}, {}, Permission::Public}, player.ticket),
              Succeeds());
  const auto read = Call(GetUserDataRequest{}, player.ticket);
  ASSERT_THAT(read, Succeeds());
  const auto& data = read.value().data;
  ASSERT_THAT(data, UnorderedElementsAre(Key("a"), Key("b")));
  EXPECT_EQ(data.at("a").value, "1");
  EXPECT_EQ(data.at("b").value, "3");
  EXPECT_EQ(data.at("b").lastUpdated - data.at("a").lastUpdated, std::chrono::seconds(5));
  EXPECT_EQ(data.at("a").permission, Permission::Private);
  EXPECT_EQ(data.at("b").permission, Permission::Public);
}

TEST_P(ServiceConformance, AnUpdateWithoutPermissionKeepsTheEntrysOwn) {
  const SignedIn player = NewPlayer("phone");
  ASSERT_THAT(Call(UpdateUserDataRequest{{{"a", "1"}}, {}, Permission::Public}, player.ticket),
              Succeeds());
  // An absent permission is not the same as Private: the value changes to "2" while the entry
  // stays Public.
  ASSERT_THAT(Call(UpdateUserDataRequest{{{"a", "2"}}, {}, {}}, player.ticket), Succeeds());
  const auto read = Call(GetUserDataRequest{}, player.ticket);
  ASSERT_THAT(read, Succeeds());
  EXPECT_EQ(read.value().data.at("a").permission, Permission::Public);
}

TEST_P(ServiceConformance, UserDataIsReadByListedKeysAndRemovedByKey) {
  const SignedIn player = NewPlayer("phone");
  ASSERT_THAT(
      Call(UpdateUserDataRequest{{{"a", "1"}, {"b", "2"}, {"c", "3"}}, {}, {}}, player.ticket),
      Succeeds());
  // A listed key that has no entry is left out of the answer; it does not fail the request.
  const auto listed =
      Call(GetUserDataRequest{"", std::vector<std::string>{"a", "c", "missing"}}, player.ticket);
  ASSERT_THAT(listed, Succeeds());
  EXPECT_THAT(listed.value().data, UnorderedElementsAre(Key("a"), Key("c")));
  // One request both writes and removes: a, b, c becomes c, d, with "c" untouched because it is
  // named in neither list.
  ASSERT_THAT(Call(UpdateUserDataRequest{{{"d", "4"}}, {"a", "b"}, {}}, player.ticket), Succeeds());
  const auto after = Call(GetUserDataRequest{}, player.ticket);
  ASSERT_THAT(after, Succeeds());
  EXPECT_THAT(after.value().data, UnorderedElementsAre(Key("c"), Key("d")));
}

TEST_P(ServiceConformance, AnUpdateLandsWholeOrNotAtAll) {
  const SignedIn player = NewPlayer("phone");
  std::map<std::string, std::string> tooMany;
  // The bound is inclusive, so this makes 101 entries, k0 to k100.
  for (int i = 0; i <= 100; ++i) tooMany["k" + std::to_string(i)] = "v";
  struct Case {
    UpdateUserDataRequest request;
    ErrorCode code;
  };
  // Each request also holds at least one entry that would be valid alone, so a service that
  // applied entries one by one would leave something for the final read to find. The faults are an
  // empty key, a key both written and removed, and too many entries.
  const Case cases[] = {
      {{{{"good", "v"}, {"", "v"}}, {}, {}}, ErrorCode::InvalidRequest},
      {{{{"good", "v"}}, {"good"}, {}}, ErrorCode::InvalidRequest},
      {{tooMany, {}, {}}, ErrorCode::TooLarge},
  };
  for (const Case& c : cases) EXPECT_THAT(Call(c.request, player.ticket), FailsWith(c.code));
  const auto read = Call(GetUserDataRequest{}, player.ticket);
  ASSERT_THAT(read, Succeeds());
  EXPECT_THAT(read.value().data, IsEmpty());
}

TEST_P(ServiceConformance, EveryWriteGetsTheNextVersionAndAWriteOnAnOldOneIsRefused) {
  const SignedIn player = NewPlayer("phone");
  const SignedIn other = NewPlayer("phone-2");
  // A failed read is reported with EXPECT and yields -1, which matches no expected version. ASSERT
  // cannot be used here, because it returns without a value and this lambda must return one.
  const auto versionOf = [this](const SignedIn& who) {
    const auto read = Call(GetUserDataRequest{}, who.ticket);
    EXPECT_THAT(read, Succeeds());
    return read ? read.value().dataVersion : -1;
  };
  // Data that was never written reads as version 0, which lets a client make even its first write
  // conditional.
  EXPECT_EQ(versionOf(player), 0);
  struct Case {
    std::optional<DataVersion> basedOn;
    std::optional<DataVersion> landsAs;
  };
  // The rows run in order against the same player and depend on each other: the version goes 0, 1,
  // 2, stays at 2 through both refusals, then becomes 3.
  const Case cases[] = {
      {0, 1},             // the first write, on the version read before it
      {1, 2},             // based on the current version
      {1, std::nullopt},  // the data moved on since version 1
      {7, std::nullopt},  // a version the data never had
      {std::nullopt, 3},  // unconditional writes always land
  };
  DataVersion current = 0;
  for (const Case& c : cases) {
    UpdateUserDataRequest write{{{"count", "v"}}, {}, {}};
    write.basedOnVersion = c.basedOn;
    const auto written = Call(write, player.ticket);
    if (c.landsAs) {
      ASSERT_THAT(written, Succeeds());
      EXPECT_EQ(written.value().dataVersion, *c.landsAs);
      current = *c.landsAs;
    } else {
      EXPECT_THAT(written, FailsWith(ErrorCode::Conflict));
    }
    // Checked after refused rows too: a refusal must not use up a version number, or the last row
    // would land as 5 and not 3.
    EXPECT_EQ(versionOf(player), current);
  }
  // A refused write leaves the data as the last landed one did; each player and level counts
  // on its own.
  UpdateUserDataRequest stale{{{"count", "stale"}}, {}, {}};
  // The loop left the data at version 3, so 2 is one behind. The new value differs from the "v"
  // the loop wrote, so a write that slipped through would show in the read.
  stale.basedOnVersion = 2;
  EXPECT_THAT(Call(stale, player.ticket), FailsWith(ErrorCode::Conflict));
  const auto read = Call(GetUserDataRequest{}, player.ticket);
  ASSERT_THAT(read, Succeeds());
  EXPECT_EQ(read.value().data.at("count").value, "v");
  EXPECT_EQ(read.value().dataVersion, 3);
  EXPECT_EQ(versionOf(other), 0);
  // The first publisher-level write lands as version 1 although title-level data is already at 3,
  // and it must not move that 3.
  const auto publisher = Call(UpdateUserPublisherDataRequest{{{"p", "v"}}, {}, {}}, player.ticket);
  ASSERT_THAT(publisher, Succeeds());
  EXPECT_EQ(publisher.value().dataVersion, 1);
  EXPECT_EQ(versionOf(player), 3);
}

TEST_P(ServiceConformance, AValueOfAHundredThousandChainsLandsAndReadsBack) {
  const SignedIn player = NewPlayer("phone");
  std::string chains = "[";
  // Each pass adds an object of about 76 bytes, so the value grows to roughly 7.6 million bytes.
  // It must fit the service's limit on a value.
  for (int i = 0; i < 100'000; ++i)
    chains += R"({"n":"Hunt )" + std::to_string(i) +
              R"(","ch":12,"g":3,"m":1,"d":"3/1/26 10:00 AM","t":"00:10:00"},)";
  // Overwrites the comma after the last object, which closes the array and keeps the text valid
  // JSON.
  chains.back() = ']';
  ASSERT_THAT(Call(UpdateUserDataRequest{{{"chains", chains}}, {}, {}}, player.ticket), Succeeds());
  const auto read = Call(GetUserDataRequest{}, player.ticket);
  ASSERT_THAT(read, Succeeds());
  EXPECT_EQ(read.value().data.at("chains").value, chains);
}

TEST_P(ServiceConformance, PublisherLevelDataIsKeptApartFromTitleLevelData) {
  const SignedIn player = NewPlayer("phone");
  ASSERT_THAT(Call(UpdateUserPublisherDataRequest{{{"shared", "p"}}, {}, {}}, player.ticket),
              Succeeds());
  // Both levels are read after a write to one of them, so a shared store would show the key in the
  // title answer.
  const auto title = Call(GetUserDataRequest{}, player.ticket);
  const auto publisher = Call(GetUserPublisherDataRequest{}, player.ticket);
  ASSERT_THAT(title, Succeeds());
  ASSERT_THAT(publisher, Succeeds());
  EXPECT_THAT(title.value().data, IsEmpty());
  EXPECT_THAT(publisher.value().data, ElementsAre(Key("shared")));
}

TEST_P(ServiceConformance, AnotherPlayersPublicPublisherDataIsReadable) {
  const SignedIn owner = NewPlayer("phone-1");
  const SignedIn reader = NewPlayer("phone-2");
  ASSERT_THAT(
      Call(UpdateUserPublisherDataRequest{{{"k", "v"}}, {}, Permission::Public}, owner.ticket),
      Succeeds());
  // The reader uses its own ticket and names the owner by id; the entry's Public permission is
  // what makes it visible.
  const auto read = Call(GetUserPublisherDataRequest{owner.playerId, std::vector<std::string>{"k"}},
                         reader.ticket);
  ASSERT_THAT(read, Succeeds());
  EXPECT_EQ(read.value().data.at("k").value, "v");
  // An unknown player is an error, unlike an unknown key, which is just left out.
  EXPECT_THAT(Call(GetUserDataRequest{"NOSUCHPLAYER", std::nullopt}, reader.ticket),
              FailsWith(ErrorCode::AccountNotFound));
}

TEST_P(ServiceConformance, TitleAndPublisherDataAreReadAsTheOperatorLoadedThem) {
  const SignedIn player = NewPlayer("phone");
  // Before any content is loaded, the read succeeds with an empty map rather than failing.
  const auto empty = Call(GetTitleDataRequest{}, player.ticket);
  ASSERT_THAT(empty, Succeeds());
  EXPECT_THAT(empty.value().data, IsEmpty());

  TitleContent content;
  content.titleId = kTitle;
  content.publisherId = "P1";
  content.titleData = {{"Odds", "1/4096"}, {"Banner", "on"}};
  content.publisherData = {{"Studio", "Glint"}};
  // Loading happens after sign-in, and the ticket issued before it must go on working for the
  // reads below.
  endpoint().LoadContent(content);

  const auto all = Call(GetTitleDataRequest{}, player.ticket);
  ASSERT_THAT(all, Succeeds());
  EXPECT_EQ(all.value().data, content.titleData);
  const auto listed =
      Call(GetTitleDataRequest{std::vector<std::string>{"Odds", "Absent"}}, player.ticket);
  ASSERT_THAT(listed, Succeeds());
  // "Absent" is dropped from the answer, the same rule that user data follows for missing keys.
  EXPECT_EQ(listed.value().data, (std::map<std::string, std::string>{{"Odds", "1/4096"}}));
  const auto publisher = Call(GetPublisherDataRequest{}, player.ticket);
  ASSERT_THAT(publisher, Succeeds());
  EXPECT_EQ(publisher.value().data, content.publisherData);
}

}  // namespace
}  // namespace service::test
