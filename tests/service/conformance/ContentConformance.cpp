/*
 * Checks push registration, title news and content download addresses against the endpoint that
 * the ServiceConformance parameter selects. Each test signs a player in with NewPlayer and sends
 * its requests with that ticket. The news test first puts its items in place through LoadContent.
 * The download tests split refusals in two: a well-formed key without a file is NotFound, a key
 * that leaves the title's content is InvalidRequest.
 */
#include <chrono>

#include "Conformance.h"

namespace service::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

TEST_P(ServiceConformance, PushRegistrationsAreKeptPerPlatform) {
  const SignedIn player = NewPlayer("phone");
  EXPECT_THAT(
      Call(RegisterForPushNotificationsRequest{PushPlatform::Android, {}, {}}, player.ticket),
      Succeeds());
  // The same player registers the same platform a second time, now with the other fields filled; a
  // repeat must succeed rather than conflict.
  EXPECT_THAT(Call(RegisterForPushNotificationsRequest{PushPlatform::Android, "token", "hello"},
                   player.ticket),
              Succeeds());
  EXPECT_THAT(Call(RegisterForPushNotificationsRequest{PushPlatform::Ios, {}, {}}, player.ticket),
              Succeeds());
  EXPECT_THAT(
      Call(RegisterForPushNotificationsRequest{PushPlatform::Ios, {}, std::string(1025, 'm')},
           player.ticket),
      FailsWith(ErrorCode::TooLarge));
}

TEST_P(ServiceConformance, NewsComesNewestFirstUpToTheCount) {
  TitleContent content;
  content.titleId = kTitle;
  const Timestamp start{std::chrono::sys_days(std::chrono::year(2026) / 1 / 1)};
  for (int i = 0; i < 12; ++i) {
    // Item i is dated i hours after the start, so n11 is the newest. The items are loaded oldest
    // first, so an answer in load order would fail.
    content.news.push_back(NewsItem{"n" + std::to_string(i), "Title " + std::to_string(i), "Body",
                                    start + std::chrono::hours(i)});
  }
  endpoint().LoadContent(content);
  const SignedIn player = NewPlayer("phone");
  const auto two = Call(GetTitleNewsRequest{2}, player.ticket);
  ASSERT_THAT(two, Succeeds());
  EXPECT_THAT(two.value().news,
              ElementsAre(Field(&NewsItem::newsId, "n11"), Field(&NewsItem::newsId, "n10")));
  const auto standard = Call(GetTitleNewsRequest{}, player.ticket);
  ASSERT_THAT(standard, Succeeds());
  // Twelve items are loaded, so the default count of ten shows as a cut.
  EXPECT_EQ(standard.value().news.size(), 10u);
  EXPECT_THAT(Call(GetTitleNewsRequest{0}, player.ticket), FailsWith(ErrorCode::InvalidRequest));
}

TEST_P(ServiceConformance, ContentAddressesGoThroughTheDeliveryNetworkWhenAsked) {
  const SignedIn player = NewPlayer("phone");
  const auto cdn = Call(GetContentDownloadUrlRequest{"packs/spring 1.zip", true}, player.ticket);
  ASSERT_THAT(cdn, Succeeds());
  // The space is escaped as %20 while the slash stays a path separator.
  EXPECT_EQ(cdn.value().url, "https://cdn.example.test/T1/packs/spring%201.zip");
  const auto direct = Call(GetContentDownloadUrlRequest{"packs/a.zip", false}, player.ticket);
  ASSERT_THAT(direct, Succeeds());
  EXPECT_EQ(direct.value().url, "https://content.example.test/T1/packs/a.zip");
}

TEST_P(ServiceConformance, OnlyAKeyWithAContentFileGetsAnAddress) {
  const SignedIn player = NewPlayer("phone");
  // These are a folder, a path below a file, and a key that repeats the title's own prefix.
  for (const char* key : {"packs/b.zip", "packs", "packs/a.zip/x", "T1/packs/a.zip"}) {
    EXPECT_THAT(Call(GetContentDownloadUrlRequest{key, false}, player.ticket),
                FailsWith(ErrorCode::NotFound))
        << key;
  }
}

TEST_P(ServiceConformance, ContentKeysStayInsideTheTitlesContent) {
  const SignedIn player = NewPlayer("phone");
  // "packs/../../x" goes down one level and up two, so it ends above the title's content although
  // it starts inside.
  for (const char* key : {"", "../T2/a.zip", "packs/../../x", "/etc/passwd", ".."}) {
    EXPECT_THAT(Call(GetContentDownloadUrlRequest{key, true}, player.ticket),
                FailsWith(ErrorCode::InvalidRequest))
        << key;
  }
}

}  // namespace
}  // namespace service::test
