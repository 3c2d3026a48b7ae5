/*
 * Covers the User operations where the content of the answer or the presence of callbacks matters,
 * which the table of cases with empty results cannot show. Each test queues an answer on the
 * recorder where it needs one, makes the call, drains, and checks the log and the callbacks.
 */
#include "backend/facade/User.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FacadeFixture.h"

namespace glint::test {
namespace {

using ::testing::ElementsAre;
using User = HalvethServer::User::Client;

TEST_F(FacadeFixture, ADisplayNameIsSentAsItIsAndTheAnswersNameIsLogged) {
  // The answered name differs from the padded one sent, so the log line shows that the answer is
  // quoted and the request is not trimmed.
  recorder_.Succeed(service::UpdateDisplayNameRequest::Result{.displayName = "Ann the Hunter"});
  int results = 0;
  User::UpdateDisplayName(" Ann ", [&] { ++results; });
  Drain();
  EXPECT_THAT(recorder_.sentTexts(), ElementsAre(R"(UpdateDisplayName {"displayName":" Ann "})"));
  EXPECT_EQ(results, 1);
  EXPECT_THAT(log_, ElementsAre(Info("The player's display name is now: Ann the Hunter")));
}

TEST_F(FacadeFixture, ADisplayNameSavedWithNoCallbacksOnlyLogs) {
  User::UpdateDisplayName("Ann", {});
  // Queued only after the first call has taken the recorder's empty default; queued earlier, this
  // failure would answer "Ann" instead of "A".
  recorder_.Fail({service::ErrorCode::InvalidRequest, "The name is too short"});
  User::UpdateDisplayName("A", {});
  Drain();
  EXPECT_THAT(log_, ElementsAre(Info("The player's display name is now: "),
                                Error("The name is too short (InvalidRequest)")));
}

TEST_F(FacadeFixture, ARefusedDisplayNameLogsTheBareReportAndCallsTheErrorCallback) {
  recorder_.Fail({service::ErrorCode::NotSignedIn, "No session"});
  int results = 0;
  int errors = 0;
  User::UpdateDisplayName(
      "Ann", [&] { ++results; }, [&] { ++errors; });
  Drain();
  EXPECT_EQ(results, 0);
  EXPECT_EQ(errors, 1);
  EXPECT_THAT(log_, ElementsAre(Error("No session (NotSignedIn)")));
}

TEST_F(FacadeFixture, ANewFriendshipIsLoggedAsTrue) {
  recorder_.Succeed(service::AddFriendRequest::Result{.created = true});
  User::AddFriendByUsername("bob");
  Drain();
  EXPECT_THAT(log_, ElementsAre(Info("Friend added: True")));
}

TEST_F(FacadeFixture, AProfileIsLoggedByItsDisplayNameAndPassedOnWhole) {
  service::PlayerProfile profile{.playerId = "P2",
                                 .displayName = "Bob",
                                 .lastLogin = service::Timestamp(std::chrono::milliseconds(5)),
                                 .locations = {{{"Lyon", "EU", "FR"}}}};
  recorder_.Succeed(service::GetPlayerProfileRequest::Result{.profile = profile});
  // Collecting copies lets the size check show that the callback ran exactly once.
  std::vector<service::PlayerProfile> passed;
  User::GetProfile("P2", [&](const service::PlayerProfile& p) { passed.push_back(p); });
  Drain();
  EXPECT_THAT(log_, ElementsAre(Info("The player's DisplayName profile data is: Bob")));
  ASSERT_EQ(passed.size(), 1u);
  EXPECT_EQ(passed[0].lastLogin, profile.lastLogin);
  // The locations are optional, so they are asserted before being dereferenced.
  ASSERT_TRUE(passed[0].locations);
  EXPECT_EQ(passed[0].locations->at(0).city, "Lyon");
}

}  // namespace
}  // namespace glint::test
