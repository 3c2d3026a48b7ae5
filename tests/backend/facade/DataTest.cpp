/*
 * Follows the data facade from a call to its request, callbacks and log lines, over a transport
 * that records what is sent and gives prepared answers. A test prepares an answer, makes the call,
 * runs Drain() and then compares what arrived. Untyped reads pass on whole maps, while typed reads
 * pick one record out by its key and parse it. The two typed reads differ when there is no usable
 * record: the user-data read still calls back, with an empty optional, but the title-data read
 * stays silent.
 */
#include "backend/facade/Data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FacadeFixture.h"
#include "backend/facade/Statistics.h"
#include "engine/RecordJson.h"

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
    // Captures this, so the Read must stay alive and in place until Drain() has delivered the
    // answer.
    return [this](const Map& map) { results.push_back(map); };
  }
  std::function<void()> error() {
    return [this] { ++errors; };
  }
};
using UserRead = Read<Data::UserDataMap>;
using TitleRead = Read<Data::TitleDataMap>;

TEST_F(FacadeFixture, APlayerWithNoDataGetsAnEmptyMap) {
  UserRead read;
  Data::GetUserData(read.result(), read.error());
  Drain();
  ASSERT_EQ(read.results.size(), 1u);
  // No answer was prepared, and the empty data that comes back counts as a success here; for title
  // data the same situation is an error.
  EXPECT_THAT(read.results[0], IsEmpty());
  EXPECT_EQ(read.errors, 0);
  EXPECT_THAT(log_, ElementsAre(Info("Completed!")));
}

TEST_F(FacadeFixture, UserDataIsPassedOnWithItsUpdateTimes) {
  const service::Timestamp updated(std::chrono::milliseconds(1'000));
  recorder_.Succeed(service::UserDataResult{
      .data = {{"ShinyManager+UserData", {.value = R"({"ch":7})", .lastUpdated = updated}}}});
  UserRead read;
  // The error callback may be left out.
  Data::GetUserData(read.result());
  Drain();
  ASSERT_EQ(read.results.size(), 1u);
  ASSERT_EQ(read.results[0].size(), 1u);
  const service::UserDataEntry& entry = read.results[0].at("ShinyManager+UserData");
  EXPECT_EQ(entry.value, R"({"ch":7})");
  // The time must come through unchanged next to the value.
  EXPECT_EQ(entry.lastUpdated, updated);
}

struct TitleDataCase {
  std::string name;
  // Prepares the transport; a case that does nothing here gets the transport's default answer.
  std::function<void(RecordingTransport&)> answer;
  std::vector<Data::TitleDataMap> results;
  int errors;
  LogLine line;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const TitleDataCase& c, std::ostream* out) { *out << c.name; }

class TitlesDataTest : public FacadeFixture, public ::testing::WithParamInterface<TitleDataCase> {};

TEST_P(TitlesDataTest, EndsOnTheCallbackAndLineOfItsAnswer) {
  // Must come before the read, because an answer goes to a request sent after it was prepared.
  GetParam().answer(recorder_);
  TitleRead read;
  Data::GetTitlesData(read.result(), read.error());
  Drain();
  EXPECT_THAT(recorder_.sentTexts(), ElementsAre(R"(GetTitleData {"keys":null})"));
  EXPECT_EQ(read.results, GetParam().results);
  EXPECT_EQ(read.errors, GetParam().errors);
  EXPECT_THAT(log_, ElementsAre(GetParam().line));
}

// Title data without any keys ends on the error callback, yet its log line is only information. A
// refusal takes the same callback but logs an error with the message and the code.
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
  // An empty map is not skipped: it still sends a request with empty data.
  Data::SetUserData({});
  // B is given first but A is sent first, as the entries go out in key order. The JSON values
  // travel as strings, hence the escaped quotes in the expected text.
  Data::SetUserData({{"B+UserData", "{}"}, {"A+UserData", R"({"n":1})"}});
  // Two saves are already sent, so the refusal falls on the third. This depends on an answer being
  // taken when a request is sent, not when Drain() runs.
  recorder_.Fail({service::ErrorCode::TooLarge, "Too many keys"});
  Data::SetUserData({{"C+UserData", "{}"}});
  Drain();
  EXPECT_THAT(
      recorder_.sentTexts(),
      ElementsAre(
          R"(UpdateUserData {"data":{},"keysToRemove":[],"permission":null,"basedOnVersion":null})",
          R"(UpdateUserData {"data":{"A+UserData":"{\"n\":1}","B+UserData":"{}"},"keysToRemove":[],"permission":null,"basedOnVersion":null})",
          R"(UpdateUserData {"data":{"C+UserData":"{}"},"keysToRemove":[],"permission":null,"basedOnVersion":null})"));
  EXPECT_THAT(log_, ElementsAre(Info("Successfully updated user data"),
                                Info("Successfully updated user data"),
                                Error("Error: Too many keys (TooLarge)")));
}

// A record of a manager that stores one number.
struct ProbeRecord {
  // The stored entry is looked up by this exact key.
  static constexpr std::string_view key = "ProbeManager+UserData";
  int n = 0;
  // Ties the JSON member "n" to the field, so a record holding 3 is written as {"n":3} and read
  // back the same way.
  static constexpr auto Fields() { return std::tuple{engine::Field("n", &ProbeRecord::n)}; }
};

TEST_F(FacadeFixture, ARecordIsSavedUnderItsKeyInItsJsonForm) {
  Data::SetUserData(ProbeRecord{.n = 3});
  Drain();
  EXPECT_THAT(
      recorder_.sentTexts(),
      ElementsAre(
          R"(UpdateUserData {"data":{"ProbeManager+UserData":"{\"n\":3}"},"keysToRemove":[],"permission":null,"basedOnVersion":null})"));
}

struct TypedReadCase {
  std::string name;
  // Both typed reads are answered from this one map, so a case compares them on equal data.
  std::map<std::string, std::string> stored;
  // What the user-data read passes (-1: no object) and the title-data read (-1: nothing).
  int passed;
  std::vector<LogLine> userDataLines;
  std::vector<LogLine> titleDataLines;
};

void PrintTo(const TypedReadCase& c, std::ostream* out) { *out << c.name; }

class TypedReadTest : public FacadeFixture, public ::testing::WithParamInterface<TypedReadCase> {
 protected:
  service::UserDataResult StoredUserData() const {
    service::UserDataResult result;
    // Sets the value alone; the update time keeps its default, as no typed read is checked for it.
    for (const auto& [key, value] : GetParam().stored) result.data[key].value = value;
    return result;
  }
};

TEST_P(TypedReadTest, TheUserDataReadAnswersWithTheRecordOrNoObject) {
  recorder_.Succeed(StoredUserData());
  std::vector<std::optional<ProbeRecord>> passed;
  // The optional tells "no record" apart from a record whose number is 0.
  Data::GetUserData<ProbeRecord>([&](std::optional<ProbeRecord> r) { passed.push_back(r); });
  Drain();
  EXPECT_THAT(recorder_.sentTexts(), ElementsAre(R"(GetUserData {"playerId":"","keys":null})"));
  ASSERT_EQ(passed.size(), 1u);
  // Maps an empty optional to -1, which works because no case stores -1 as its number.
  EXPECT_EQ(passed[0] ? passed[0]->n : -1, GetParam().passed);
  EXPECT_EQ(log_, GetParam().userDataLines);
}

TEST_P(TypedReadTest, TheTitleDataReadAnswersOnlyWithARecord) {
  recorder_.Succeed(service::KeyValueResult{.data = GetParam().stored});
  std::vector<int> passed;
  Data::GetTitleData<ProbeRecord>([&](ProbeRecord r) { passed.push_back(r.n); });
  Drain();
  EXPECT_THAT(recorder_.sentTexts(), ElementsAre(R"(GetTitleData {"keys":null})"));
  // A negative number means that the callback must not have run at all, so the expected list is
  // empty rather than holding -1.
  EXPECT_EQ(passed, GetParam().passed < 0 ? std::vector<int>{} : std::vector{GetParam().passed});
  EXPECT_EQ(log_, GetParam().titleDataLines);
}

// A missing key logs one information line and no "Loaded". An unreadable record logs "Loaded"
// first, as the key was found, and then an error that names the member at fault. Either way the
// user-data read passes no object and the title-data read passes nothing.
INSTANTIATE_TEST_SUITE_P(
    Stored, TypedReadTest,
    ::testing::Values(
        TypedReadCase{"Stored",
                      {{"ProbeManager+UserData", R"({"n":3})"}, {"Other+UserData", "{}"}},
                      3,
                      {Info("Data Loaded")},
                      {Info("TitleData Loaded")}},
        TypedReadCase{"NeverStored",
                      {{"Other+UserData", R"({"n":3})"}},
                      -1,
                      {Info("No ProbeManager+UserData key")},
                      {Info("No ProbeManager+UserData key")}},
        TypedReadCase{
            "Unreadable",
            {{"ProbeManager+UserData", R"({"n":"three"})"}},
            -1,
            {Info("Data Loaded"),
             Error(
                 R"(Error: the stored ProbeManager+UserData does not read: member "n": not a 32-bit integer)")},
            {Info("TitleData Loaded"),
             Error(
                 R"(Error: the stored ProbeManager+UserData does not read: member "n": not a 32-bit integer)")}}),
    [](const auto& info) { return info.param.name; });

TEST_F(FacadeFixture, FailedTypedReadsOnlyLog) {
  // One refusal for each of the two reads below, taken in order.
  recorder_.Fail({service::ErrorCode::NotSignedIn, "No session"});
  recorder_.Fail({service::ErrorCode::NotSignedIn, "No session"});
  int passed = 0;
  Data::GetUserData<ProbeRecord>([&](std::optional<ProbeRecord>) { ++passed; });
  Data::GetTitleData<ProbeRecord>([&](ProbeRecord) { ++passed; });
  Drain();
  // A refused request is not the same as a missing record: here even the user-data read leaves its
  // callback alone, so a caller waiting for it hears nothing.
  EXPECT_EQ(passed, 0);
  EXPECT_THAT(log_, ElementsAre(Error("Error: No session (NotSignedIn)"),
                                Error("Error titleData: No session (NotSignedIn)")));
}

TEST_F(FacadeFixture, AStatisticsCorrectCallbackRunsBeforeTheSuccessLine) {
  // The callback writes into the same list as the log, which makes its place relative to the
  // success line visible.
  HalvethServer::Statistics::Client::UpdateStatistic(
      "wins", 1, 7, [&] { log_.push_back(Info("the correct callback")); });
  Drain();
  EXPECT_THAT(log_,
              ElementsAre(Info("the correct callback"), Info("Player statistic(wins) updated")));
}

}  // namespace
}  // namespace glint::test
