/*
 * Tests the loader that turns a JSON file of social media accounts into a list. The shipped file
 * is checked for content, while files written to a temporary folder cover the failures. Those end
 * in two ways: a missing file gives an empty list and a log line, but a malformed account throws a
 * ContentError whose text names the account's place and the faulty member.
 */
#include "backend/SocialMediaFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "content/ContentError.h"
#include "engine/Engine.h"
#include "headless/HeadlessPlatform.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SocialMediaFileTest : public ::testing::Test {
 protected:
  SocialMediaFileTest() {
    // The token is the last member declared, so it goes before the log list and the engine that it
    // is tied to.
    logToken_ = engine_.log().onMessage.Subscribe(
        [this](engine::LogLevel, const std::string& text) { log_.push_back(text); });
  }

  // The reason a file of these accounts is refused, or "" when it is read.
  std::string Refusal(const std::string& accounts) {
    try {
      // Wraps the accounts in the surrounding object, so a case writes just the array's contents.
      // An exception of another type is not caught and fails the test.
      glint::LoadSocialMedias(
          folder_.Write("social.json", R"({"socialMedias": [)" + accounts + "]}"));
    } catch (const glint::ContentError& error) {
      return error.what();
    }
    return "";
  }

  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
  glint::test::TempFolder folder_;
  std::vector<std::string> log_;
  engine::Subscription logToken_;
};

// This build has no accounts of its own: each address is empty, which the app says it lacks,
// rather than a placeholder that leads nowhere.
TEST_F(SocialMediaFileTest, TheShippedAccountsHaveDistinctIdsAndNoPlaceholderAddress) {
  const std::vector<glint::SocialMedia> medias =
      glint::LoadSocialMedias(std::filesystem::path(GLINT_CONTENT_DIR) / "social.json");
  ASSERT_FALSE(medias.empty());
  std::set<int> ids;
  for (const glint::SocialMedia& media : medias) {
    // insert reports false in second when the id is already in the set, which exposes a duplicate.
    EXPECT_TRUE(ids.insert(media.id).second) << media.id;
    EXPECT_TRUE(media.url.empty() || media.url.starts_with("https://")) << media.url;
    EXPECT_EQ(media.url.find(".example"), std::string::npos) << media.url;
    EXPECT_FALSE(media.title.empty());
    EXPECT_FALSE(media.followed) << "nothing is followed before the user asks";
  }
}

TEST_F(SocialMediaFileTest, AMissingFileIsLoggedAndOffersNoAccount) {
  // Returns normally: a missing file must not throw as a malformed one does.
  EXPECT_THAT(glint::LoadSocialMedias(folder_.path() / "none.json"), IsEmpty());
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_THAT(log_.front(), HasSubstr("none.json"));
}

TEST_F(SocialMediaFileTest, AMalformedAccountIsRefusedNamingItsPlace) {
  const std::string good =
      R"({"id": 1, "title": "Posts", "reward": 0.5, "icon": "", "followed": false, "url": "https://a.example"})";
  // Shows that the template itself is accepted, so a refusal of the case that builds on it comes
  // from the account added after it.
  EXPECT_EQ(Refusal(good), "");
  struct Case {
    std::string accounts;
    std::string reason;
  };
  // Places count from 0, so the faulty account that follows a good one is socialMedias[1]. Values
  // are not converted: 2.5 is no integer id and 1 is no boolean. An entry that is not an object is
  // refused as a whole, without naming a member.
  const Case cases[] = {
      {R"({"title": "Posts", "reward": 0, "icon": "", "followed": false, "url": ""})",
       "socialMedias[0]: \"id\" is missing"},
      {good +
           R"(, {"id": 2.5, "title": "", "reward": 0, "icon": "", "followed": false, "url": ""})",
       "socialMedias[1]: \"id\" must be a 32-bit integer"},
      {R"({"id": 1, "title": "Posts", "reward": "a lot", "icon": "", "followed": false, "url": ""})",
       "socialMedias[0]: \"reward\" must be a number"},
      {R"({"id": 1, "title": "Posts", "reward": 0, "icon": "", "followed": 1, "url": ""})",
       "socialMedias[0]: \"followed\" must be true or false"},
      {R"({"id": 1, "title": "Posts", "reward": 0, "icon": "", "followed": false, "url": 7})",
       "socialMedias[0]: \"url\" must be a string"},
      {R"("Posts")", "socialMedias[0] must be an object"},
  };
  for (const Case& c : cases) EXPECT_THAT(Refusal(c.accounts), HasSubstr(c.reason)) << c.accounts;
}

}  // namespace
