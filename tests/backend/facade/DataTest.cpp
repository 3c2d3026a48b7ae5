#include "backend/facade/Data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FacadeFixture.h"

namespace glint::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Data = HalvethServer::Data::Client;

// What the two callbacks of one read were given.
template <typename Map>
struct Read {
  std::vector<Map> results;
  int errors = 0;
  std::function<void(const Map&)> result() {
    return [this](const Map& map) { results.push_back(map); };
  }
  std::function<void()> error() {
    return [this] { ++errors; };
  }
};
using UserRead = Read<Data::UserDataMap>;
using TitleRead = Read<Data::TitleDataMap>;

TEST_F(FacadeFixture, AllUserDataIsAskedOfTheSignedInPlayerWithNoFilter) {
  UserRead read;
  Data::GetUserData(read.result(), read.error());
  Drain();
  EXPECT_THAT(recorder_.sentTexts(), ElementsAre(R"(GetUserData {"playerId":"","keys":null})"));
  // A player with no data yet.
  ASSERT_EQ(read.results.size(), 1u);
  EXPECT_THAT(read.results[0], IsEmpty());
  EXPECT_EQ(read.errors, 0);
  EXPECT_THAT(log_, ElementsAre(Info("Completed!")));
}

TEST_F(FacadeFixture, UserDataIsPassedOnWithItsUpdateTimes) {
  const service::Timestamp updated(std::chrono::milliseconds(1'000));
  recorder_.Succeed(service::UserDataResult{
      .data = {{"ShinyManager+UserData", {.value = R"({"ch":7})", .lastUpdated = updated}}}});
  UserRead read;
  Data::GetUserData(read.result());
  Drain();
  ASSERT_EQ(read.results.size(), 1u);
  ASSERT_EQ(read.results[0].size(), 1u);
  const service::UserDataEntry& entry = read.results[0].at("ShinyManager+UserData");
  EXPECT_EQ(entry.value, R"({"ch":7})");
  EXPECT_EQ(entry.lastUpdated, updated);
}

TEST_F(FacadeFixture, AFailedUserDataReadLogsAndCallsTheErrorCallbackWhenGiven) {
  recorder_.Fail({service::ErrorCode::NotSignedIn, "No session"});
  recorder_.Fail({service::ErrorCode::NotSignedIn, "No session"});
  UserRead withCallback;
  UserRead without;
  Data::GetUserData(withCallback.result(), withCallback.error());
  Data::GetUserData(without.result());
  Drain();
  EXPECT_EQ(withCallback.errors, 1);
  EXPECT_THAT(withCallback.results, IsEmpty());
  EXPECT_THAT(without.results, IsEmpty());
  EXPECT_THAT(log_, ElementsAre(Error("Error: No session (NotSignedIn)"),
                                Error("Error: No session (NotSignedIn)")));
}

struct TitleDataCase {
  std::string name;
  std::function<void(RecordingTransport&)> answer;
  std::vector<Data::TitleDataMap> results;
  int errors;
  LogLine line;
};

void PrintTo(const TitleDataCase& c, std::ostream* out) { *out << c.name; }

class TitlesDataTest : public FacadeFixture, public ::testing::WithParamInterface<TitleDataCase> {};

TEST_P(TitlesDataTest, EndsOnTheCallbackAndLineOfItsAnswer) {
  GetParam().answer(recorder_);
  TitleRead read;
  Data::GetTitlesData(read.result(), read.error());
  Drain();
  EXPECT_THAT(recorder_.sentTexts(), ElementsAre(R"(GetTitleData {"keys":null})"));
  EXPECT_EQ(read.results, GetParam().results);
  EXPECT_EQ(read.errors, GetParam().errors);
  EXPECT_THAT(log_, ElementsAre(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TitlesDataTest,
    ::testing::Values(
        TitleDataCase{"SomeKeys",
                      [](RecordingTransport& t) {
                        t.Succeed(service::KeyValueResult{.data = {{"motd", "hello"}}});
                      },
                      {{{"motd", "hello"}}},
                      0,
                      Info("TitlesData Loaded")},
        TitleDataCase{"NoTitleData", [](RecordingTransport&) {}, {}, 1, Info("No keys")},
        TitleDataCase{"Refused",
                      [](RecordingTransport& t) {
                        t.Fail({service::ErrorCode::StorageFailure, "Disk full"});
                      },
                      {},
                      1,
                      Error("Error titleData: Disk full (StorageFailure)")}),
    [](const auto& info) { return info.param.name; });

TEST_F(FacadeFixture, SavingSendsExactlyTheEntriesGivenAndOnlyLogsTheOutcome) {
  Data::SetUserData({});
  Data::SetUserData({{"B+UserData", "{}"}, {"A+UserData", R"({"n":1})"}});
  recorder_.Fail({service::ErrorCode::TooLarge, "Too many keys"});
  Data::SetUserData({{"C+UserData", "{}"}});
  Drain();
  EXPECT_THAT(
      recorder_.sentTexts(),
      ElementsAre(
          R"(UpdateUserData {"data":{},"keysToRemove":[],"permission":null})",
          R"(UpdateUserData {"data":{"A+UserData":"{\"n\":1}","B+UserData":"{}"},"keysToRemove":[],"permission":null})",
          R"(UpdateUserData {"data":{"C+UserData":"{}"},"keysToRemove":[],"permission":null})"));
  EXPECT_THAT(log_, ElementsAre(Info("Successfully updated user data"),
                                Info("Successfully updated user data"),
                                Error("Error: Too many keys (TooLarge)")));
}

}  // namespace
}  // namespace glint::test
