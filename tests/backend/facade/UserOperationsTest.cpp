/*
 * Supplies the OperationCaseTest table for the account, friend and profile operations, with a row
 * for each facade call and the request it must send. UserCase covers operations that log one line
 * on success and have no error callback. The last row is written out as an OperationCase because
 * it passes an error callback and so expects a call on failure too.
 */
#include <gtest/gtest.h>

#include "OperationCase.h"
#include "backend/facade/User.h"

namespace glint::test {
namespace {

using User = HalvethServer::User::Client;

// Every operation of the account group logs its failure bare.
OperationCase UserCase(std::string name, std::function<void(Calls&)> call, std::string request,
                       std::string successLine, bool callsBack) {
  // The single success line is wrapped into the list that OperationCase holds. The final false
  // says that no error callback is handed over, so the failure test expects only the logged
  // refusal.
  return {std::move(name),
          std::move(call),
          std::move(request),
          {Info(std::move(successLine))},
          callsBack,
          Refusal(""),
          false};
}

// Success here means the recorder's empty result, so lines that quote the answer stop where the
// value would follow, and a new friendship reads "False" because created is not set. AddFriend and
// its three narrower forms send the same request with all three fields, filling only what was
// given; the GetAccountInfo family works the same way. GetFriends takes Steam first and Facebook
// second, the reverse of the flags on GetFriendsLeaderboard. GetProfile takes only a player id,
// but its request must ask for the display name, last login and locations.
INSTANTIATE_TEST_SUITE_P(
    Account, OperationCaseTest,
    ::testing::Values(
        UserCase(
            "AddPassword", [](Calls&) { User::AddPassword("ann", "secret", "a@b.org"); },
            R"(AddUsernamePassword {"username":"ann","password":"secret","email":"a@b.org"})",
            "The player's password added. User: ", false),
        UserCase(
            "AddOrUpdateEmail", [](Calls&) { User::AddOrUpdateEmail("a@b.org"); },
            R"(AddOrUpdateContactEmail {"email":"a@b.org"})", "The player's email updated.", false),
        UserCase(
            "RemoveEmail", [](Calls&) { User::RemoveEmail(); }, "RemoveContactEmail {}",
            "Email removed.", false),
        UserCase(
            "AddFriend", [](Calls&) { User::AddFriend("P2", "b@b.org", "bob"); },
            R"(AddFriend {"friendPlayerId":"P2","friendEmail":"b@b.org","friendUsername":"bob"})",
            "Friend added: False", false),
        UserCase(
            "AddFriendByPlayerId", [](Calls&) { User::AddFriendByPlayerId("P2"); },
            R"(AddFriend {"friendPlayerId":"P2","friendEmail":"","friendUsername":""})",
            "Friend added: False", false),
        UserCase(
            "AddFriendByEmail", [](Calls&) { User::AddFriendByEmail("b@b.org"); },
            R"(AddFriend {"friendPlayerId":"","friendEmail":"b@b.org","friendUsername":""})",
            "Friend added: False", false),
        UserCase(
            "AddFriendByUsername", [](Calls&) { User::AddFriendByUsername("bob"); },
            R"(AddFriend {"friendPlayerId":"","friendEmail":"","friendUsername":"bob"})",
            "Friend added: False", false),
        UserCase(
            "RemoveFriend", [](Calls&) { User::RemoveFriend("P2"); },
            R"(RemoveFriend {"friendPlayerId":"P2"})", "Friend removed.", false),
        UserCase(
            "GetFriends", [](Calls& c) { User::GetFriends(true, false, c.result()); },
            R"(GetFriendsList {"includeSteamFriends":true,"includeFacebookFriends":false})",
            "Friends gotten", true),
        UserCase(
            "SetFriendTags",
            [](Calls&) {
              // The tags must be sent in the order given: "rival" before "pal" is not
              // alphabetical, so a sorted list would fail this row.
              User::SetFriendTags("P2", {"rival", "pal"});
            },
            R"(SetFriendTags {"friendPlayerId":"P2","tags":["rival","pal"]})", "Friend tagged",
            false),
        UserCase(
            "GetProfile", [](Calls& c) { User::GetProfile("P2", c.result()); },
            R"(GetPlayerProfile {"playerId":"P2","showDisplayName":true,"showLastLogin":true,"showLocations":true})",
            "The player's DisplayName profile data is: ", true),
        UserCase(
            "GetAccountInfo",
            [](Calls& c) { User::GetAccountInfo("P2", "b@b.org", "bob", c.result()); },
            R"(GetAccountInfo {"playerId":"P2","email":"b@b.org","username":"bob"})",
            "Info retrived.", true),
        UserCase(
            "GetAccountInfoByPlayerId",
            [](Calls& c) { User::GetAccountInfoByPlayerId("P2", c.result()); },
            R"(GetAccountInfo {"playerId":"P2","email":"","username":""})", "Info retrived.", true),
        UserCase(
            "GetAccountInfoByEmail",
            [](Calls& c) { User::GetAccountInfoByEmail("b@b.org", c.result()); },
            R"(GetAccountInfo {"playerId":"","email":"b@b.org","username":""})", "Info retrived.",
            true),
        UserCase(
            "GetAccountInfoByUsername",
            [](Calls& c) { User::GetAccountInfoByUsername("bob", c.result()); },
            R"(GetAccountInfo {"playerId":"","email":"","username":"bob"})", "Info retrived.",
            true),
        UserCase(
            "GetAccountInfoOfTheSignedInPlayerWithoutErrorCallback",
            [](Calls& c) { User::GetAccountInfo(c.result()); },
            R"(GetAccountInfo {"playerId":"","email":"","username":""})", "Info retrived.", true),
        OperationCase{"GetAccountInfoOfTheSignedInPlayer",
                      [](Calls& c) { User::GetAccountInfo(c.result(), c.error()); },
                      R"(GetAccountInfo {"playerId":"","email":"","username":""})",
                      {Info("Info retrived.")},
                      true,
                      Refusal(""),
                      true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace glint::test
