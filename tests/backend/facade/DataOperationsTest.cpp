/*
 * Lists the player-data, publisher-data and statistics calls of the backend facade as rows for a
 * shared parameterised test. A row pairs a call with the exact request text it must send, the log
 * lines of a success and the log line of a refusal, plus flags for the callbacks that are expected
 * to run. The calls count their callbacks in a Calls object, so the rows describe behaviour
 * without holding test logic of their own. Changing a request's form or a log text in the facade
 * means changing its row here.
 */
#include <gtest/gtest.h>

#include "OperationCase.h"
#include "backend/facade/Data.h"
#include "backend/facade/PublishData.h"
#include "backend/facade/Statistics.h"

namespace glint::test {
namespace {

using Data = HalvethServer::Data::Client;
using PublishData = HalvethServer::PublishData::Client;
using Statistics = HalvethServer::Statistics::Client;

// The first flag is true in the rows whose call counts a result, the last in those whose call also
// counts an error. A read without a key list sends "keys":null, while an empty list sends
// "keys":[], and the two must stay distinct. UpdateStatistic takes the version before the value:
// ("wins", 0, -3) sends value -3 and version 0. Version 4000000000 exceeds 2147483647, the largest
// signed 32-bit number, so it shows that versions are not squeezed into a signed int. The
// statistics calls log a refusal as information and without the "Error: " prefix.
INSTANTIATE_TEST_SUITE_P(
    PlayerData, OperationCaseTest,
    ::testing::Values(
        OperationCase{"GetUserDataOfAll",
                      [](Calls& c) { Data::GetUserData(c.result(), c.error()); },
                      R"(GetUserData {"playerId":"","keys":null})",
                      {Info("Completed!")},
                      true,
                      Refusal("Error: "),
                      true},
        OperationCase{"GetUserDataOfAllWithoutErrorCallback",
                      [](Calls& c) { Data::GetUserData(c.result()); },
                      R"(GetUserData {"playerId":"","keys":null})",
                      {Info("Completed!")},
                      true,
                      Refusal("Error: "),
                      false},
        OperationCase{"GetUserDataOfKeys",
                      [](Calls& c) {
                        // No player is named, so playerId goes out empty, and the keys keep the
                        // order in which they are given. With no error callback passed, a refusal
                        // shows up in the log alone.
                        Data::GetUserData({"a", "b"}, c.result());
                      },
                      R"(GetUserData {"playerId":"","keys":["a","b"]})",
                      {Info("Completed!")},
                      true,
                      Refusal("Error: "),
                      false},
        OperationCase{"GetUserDataOfNoKeys",
                      [](Calls& c) { Data::GetUserData(std::vector<std::string>{}, c.result()); },
                      R"(GetUserData {"playerId":"","keys":[]})",
                      {Info("Completed!")},
                      true,
                      Refusal("Error: "),
                      false},
        OperationCase{"GetUserDataOfAnotherPlayer",
                      [](Calls& c) { Data::GetUserData("P9", {"a"}, c.result()); },
                      R"(GetUserData {"playerId":"P9","keys":["a"]})",
                      {Info("Completed!")},
                      true,
                      Refusal("Error: "),
                      false},
        OperationCase{"GetVersionedUserData",
                      [](Calls& c) { Data::GetVersionedUserData(c.result(), c.error()); },
                      R"(GetUserData {"playerId":"","keys":null})",
                      {Info("Completed!")},
                      true,
                      Refusal("Error: "),
                      true},
        OperationCase{"SetUserDataBasedOnAVersion",
                      [](Calls& c) {
                        // The 4 is the version the write is based on and must appear as
                        // basedOnVersion; the plain SetUserData further down sends null there.
                        // This form has a single callback for both endings, which is why both
                        // flags of the row are true.
                        Data::SetUserData({{"k", "v"}}, 4, [&c](const Data::WriteOutcome& outcome) {
                          // The outcome converts to true on success, which picks the counter to
                          // raise.
                          ++(outcome ? c.results : c.errors);
                        });
                      },
                      R"(UpdateUserData {"data":{"k":"v"},"keysToRemove":[],"permission":null,)"
                      R"("basedOnVersion":4})",
                      {Info("Successfully updated user data")},
                      true,
                      Refusal("Error: "),
                      true},
        OperationCase{"SetUserData",
                      [](Calls&) {
                        // Takes no callback at all, so both flags are false and the outcome can be
                        // seen only in the log. The request still spells out its unused parts: an
                        // empty keysToRemove, and null for permission and basedOnVersion.
                        Data::SetUserData({{"k", "v"}});
                      },
                      R"(UpdateUserData {"data":{"k":"v"},"keysToRemove":[],"permission":null,)"
                      R"("basedOnVersion":null})",
                      {Info("Successfully updated user data")},
                      false,
                      Refusal("Error: "),
                      false},
        OperationCase{"GetPublishData",
                      [](Calls& c) { PublishData::GetPublishData({"news"}, c.result()); },
                      R"(GetPublisherData {"keys":["news"]})",
                      {Info("Gotten Publish Data")},
                      true,
                      Refusal("Error: "),
                      false},
        OperationCase{"GetUserPublisherData",
                      [](Calls& c) { PublishData::GetUserPublisherData("P9", {}, c.result()); },
                      R"(GetUserPublisherData {"playerId":"P9","keys":[]})",
                      {Info("Gotten Publish Data")},
                      true,
                      Refusal("Error: "),
                      false},
        OperationCase{"GetStatistics",
                      [](Calls& c) { Statistics::GetStatistics({"wins"}, c.result()); },
                      R"(GetPlayerStatistics {"statisticNames":["wins"]})",
                      {Info("Complete")},
                      true,
                      Info("No session (NotSignedIn)"),
                      false},
        OperationCase{
            "UpdateStatistic",
            [](Calls&) { Statistics::UpdateStatistic("wins", 0, -3); },
            R"(UpdatePlayerStatistics {"statistics":[{"name":"wins","value":-3,"version":0}]})",
            {Info("Player statistic(wins) updated")},
            false,
            Info("No session (NotSignedIn)"),
            false},
        OperationCase{
            "UpdateStatisticWithCorrectCallback",
            [](Calls& c) { Statistics::UpdateStatistic("wins", 4000000000u, 7, c.result()); },
            R"(UpdatePlayerStatistics {"statistics":[{"name":"wins","value":7,"version":4000000000}]})",
            {Info("Player statistic(wins) updated")},
            true,
            Info("No session (NotSignedIn)"),
            false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace glint::test
