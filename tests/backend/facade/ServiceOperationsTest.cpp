/*
 * Supplies the OperationCaseTest tables for leaderboards, the economy, push notifications and
 * content. A row pairs a facade call with the exact text of the one request it must send, the log
 * lines expected on success and whether callbacks run, while ServiceCase adds the refusal line
 * these groups share. Requests are compared as whole strings that include fields left at their
 * defaults, so adding, renaming or reordering a request field means updating each row of that
 * operation.
 */
#include <gtest/gtest.h>

#include "OperationCase.h"
#include "backend/facade/Content.h"
#include "backend/facade/EconomyItems.h"
#include "backend/facade/EconomyPurchase.h"
#include "backend/facade/EconomyVirtualCurrency.h"
#include "backend/facade/Leaderboard.h"
#include "backend/facade/PushNotification.h"

namespace glint::test {
namespace {

using Leaderboard = HalvethServer::Leaderboard::Client;
using Items = HalvethServer::Economy::Items::Client;
using Purchase = HalvethServer::Economy::Purchase::Client;
using Currency = HalvethServer::Economy::VirtualCurrency::Client;
using Push = HalvethServer::PushNotification::Client;
using Content = HalvethServer::Content::Client;

// Every operation of these groups prefixes its failure line.
OperationCase ServiceCase(std::string name, std::function<void(Calls&)> call, std::string request,
                          std::vector<LogLine> successLines, bool callsBack,
                          bool callsBackOnFailure = false) {
  // The values are positional: the success flag, the refusal line, then the failure flag. The
  // failure flag defaults to false, which fits rows that hand over no error callback; a row that
  // passes c.error() must also pass true, or the failure test will count one call where it expects
  // none.
  return {std::move(name), std::move(call),    std::move(request), std::move(successLines),
          callsBack,       Refusal("Error: "), callsBackOnFailure};
}

// The overloads take several plain integers, so these rows pin which one lands in which field.
// With ("wins", 2, 5, 10) the request carries version 2, start 5 and at most 10 results, while
// ("wins", 10) starts at 0 and leaves the version null. A limit of 0 is sent as 0, not replaced by
// a default. Row names become test names, so within a table they must be unique and contain only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Leaderboards, OperationCaseTest,
    ::testing::Values(
        ServiceCase(
            "Top", [](Calls& c) { Leaderboard::GetLeaderboard("wins", 10, c.result(), c.error()); },
            R"(GetLeaderboard {"statisticName":"wins","startPosition":0,"maxResultsCount":10,"version":null})",
            {Info("Leaderboard(wins) gotten")}, true, true),
        ServiceCase(
            "TopWithoutErrorCallback",
            [](Calls& c) { Leaderboard::GetLeaderboard("wins", 0, c.result()); },
            R"(GetLeaderboard {"statisticName":"wins","startPosition":0,"maxResultsCount":0,"version":null})",
            {Info("Leaderboard(wins) gotten")}, true),
        ServiceCase(
            "TopOfAVersion",
            [](Calls& c) { Leaderboard::GetLeaderboard("wins", 2, 5, 10, c.result()); },
            R"(GetLeaderboard {"statisticName":"wins","startPosition":5,"maxResultsCount":10,"version":2})",
            {Info("Leaderboard(wins) gotten")}, true),
        ServiceCase(
            "AroundMe",
            [](Calls& c) {
              // Without a player argument the request still carries a playerId field, left blank.
              // The next row shows the overload where the player comes first and the statistic
              // second; both are strings, so swapping them would still compile.
              Leaderboard::GetLeaderboardAroundPlayer("wins", 3, c.result(), c.error());
            },
            R"(GetLeaderboardAroundPlayer {"playerId":"","statisticName":"wins","maxResultsCount":3,"version":null})",
            {Info("LeaderboardAroundPlayer(wins) gotten")}, true, true),
        ServiceCase(
            "AroundAPlayer",
            [](Calls& c) { Leaderboard::GetLeaderboardAroundPlayer("P2", "wins", 3, c.result()); },
            R"(GetLeaderboardAroundPlayer {"playerId":"P2","statisticName":"wins","maxResultsCount":3,"version":null})",
            {Info("LeaderboardAroundPlayer(wins) gotten")}, true),
        ServiceCase(
            "AroundAPlayerInAVersion",
            [](Calls& c) {
              // Version 0 is a version in its own right and must be sent as 0, whereas the
              // overload without a version sends null. Here the version stands before the limit:
              // 0, then 3.
              Leaderboard::GetLeaderboardAroundPlayer("P2", "wins", 0, 3, c.result());
            },
            R"(GetLeaderboardAroundPlayer {"playerId":"P2","statisticName":"wins","maxResultsCount":3,"version":0})",
            {Info("LeaderboardAroundPlayer(wins) gotten")}, true),
        ServiceCase(
            "Friends", [](Calls& c) { Leaderboard::GetFriendsLeaderboard("wins", 10, c.result()); },
            R"(GetFriendLeaderboard {"statisticName":"wins","startPosition":0,"maxResultsCount":10,"version":null,"includeFacebookFriends":null,"includeSteamFriends":null})",
            {Info("FriendLeaderboard(wins) gotten")}, true),
        ServiceCase(
            "FriendsOfAVersion",
            [](Calls& c) { Leaderboard::GetFriendsLeaderboard("wins", 1, 4, 10, c.result()); },
            R"(GetFriendLeaderboard {"statisticName":"wins","startPosition":4,"maxResultsCount":10,"version":1,"includeFacebookFriends":null,"includeSteamFriends":null})",
            {Info("FriendLeaderboard(wins) gotten")}, true),
        ServiceCase(
            "FriendsOfNetworks",
            [](Calls& c) {
              // The flags are Facebook first, then Steam, so true, false asks for Facebook friends
              // and leaves out Steam ones. The overloads without flags send null for both, which
              // keeps "not said" apart from false.
              Leaderboard::GetFriendsLeaderboard("wins", 10, true, false, c.result());
            },
            R"(GetFriendLeaderboard {"statisticName":"wins","startPosition":0,"maxResultsCount":10,"version":null,"includeFacebookFriends":true,"includeSteamFriends":false})",
            {Info("FriendLeaderboard(wins) gotten")}, true),
        ServiceCase(
            "FriendsOfEverything",
            [](Calls& c) {
              // This overload takes the limit first and then version and start: 10, 1, 4. The
              // shorter one in "FriendsOfAVersion" takes version, start and then the limit: 1, 4,
              // 10. All are integers, so only the request text catches a mix-up. The flags are
              // reversed from the row above, so each has been seen both true and false.
              Leaderboard::GetFriendsLeaderboard("wins", 10, 1, 4, false, true, c.result());
            },
            R"(GetFriendLeaderboard {"statisticName":"wins","startPosition":4,"maxResultsCount":10,"version":1,"includeFacebookFriends":false,"includeSteamFriends":true})",
            {Info("FriendLeaderboard(wins) gotten")}, true)),
    [](const auto& info) { return info.param.name; });

// Operations whose lambda leaves Calls unnamed take no callback, so their rows expect none and the
// log line is the only sign of the outcome. Success lines are compared letter for letter, so a
// change to the facade's wording has to be made here too. Opening a container without a key sends
// a null key, not a blank one. Each row stands alone: the recorder does not check order ids, so
// paying for or confirming "O1" needs no purchase before it.
INSTANTIATE_TEST_SUITE_P(
    Economy, OperationCaseTest,
    ::testing::Values(
        ServiceCase(
            "StoreItems",
            [](Calls& c) { Items::GetStoreItems("v1", "shop", c.result(), c.error()); },
            R"(GetStoreItems {"catalogVersion":"v1","storeId":"shop"})",
            {Info("Store items gotten")}, true, true),
        ServiceCase(
            "StoreItemsWithoutErrorCallback",
            [](Calls& c) { Items::GetStoreItems("v1", "shop", c.result()); },
            R"(GetStoreItems {"catalogVersion":"v1","storeId":"shop"})",
            {Info("Store items gotten")}, true),
        ServiceCase(
            "CatalogItems", [](Calls& c) { Items::GetCatalogItems("v1", c.result(), c.error()); },
            R"(GetCatalogItems {"catalogVersion":"v1"})", {Info("Catalog items gotten")}, true,
            true),
        ServiceCase(
            "Inventory", [](Calls& c) { Items::GetInventory(c.result()); }, "GetUserInventory {}",
            {Info("Invetory Gotten")}, true),
        ServiceCase(
            "ConsumeItem", [](Calls&) { Items::ConsumeItem("I1", 2); },
            R"(ConsumeItem {"itemInstanceId":"I1","consumeCount":2})", {Info("Item Consumed")},
            false),
        ServiceCase(
            "OpenContainer", [](Calls&) { Items::OpenItemsContainer("v1", "C1"); },
            R"(UnlockContainerInstance {"catalogVersion":"v1","containerItemInstanceId":"C1","keyItemInstanceId":null})",
            {Info("Items Container Opened")}, false),
        ServiceCase(
            "OpenContainerWithAKey", [](Calls&) { Items::OpenItemsContainer("v1", "C1", "K1"); },
            R"(UnlockContainerInstance {"catalogVersion":"v1","containerItemInstanceId":"C1","keyItemInstanceId":"K1"})",
            {Info("Items Container Opened")}, false),
        ServiceCase(
            "Purchase", [](Calls&) { Purchase::Purchase("v1", "shop", "potion", 50, "GC"); },
            R"(PurchaseItem {"catalogVersion":"v1","storeId":"shop","itemId":"potion","price":50,"virtualCurrency":"GC"})",
            {Info("Purchased Made")}, false),
        ServiceCase(
            "MultiplePurchase",
            [](Calls& c) {
              // The braces build a list holding one entry, which must arrive as an items array
              // with quantity 2. Naming the fields keeps the row readable, and the callback
              // counted here is the one that receives the order id.
              Purchase::MultiplePurchase("v1", "shop", {{.itemId = "potion", .quantity = 2}},
                                         c.result());
            },
            R"(StartPurchase {"catalogVersion":"v1","storeId":"shop","items":[{"itemId":"potion","quantity":2}]})",
            {Info("Purchased Started")}, true),
        ServiceCase(
            "DefinePaymentCurrency", [](Calls&) { Purchase::DefinePaymentCurrency("O1", "GC"); },
            R"(PayForPurchase {"orderId":"O1","currency":"GC"})",
            {Info("Purchased Payment Defined")}, false),
        ServiceCase(
            "FinishPurchase", [](Calls&) { Purchase::FinishPurchase("O1"); },
            R"(ConfirmPurchase {"orderId":"O1"})", {Info("Purchased Finished")}, false),
        ServiceCase(
            "AddVirtualCurrency",
            [](Calls& c) { Currency::AddVirtualCurrency("GC", 5, c.result()); },
            R"(AddUserVirtualCurrency {"virtualCurrency":"GC","amount":5})",
            {Info("Added virtual currency")}, true),
        ServiceCase(
            "SubtractVirtualCurrency",
            [](Calls& c) { Currency::SubtractVirtualCurrency("GC", 5, c.result()); },
            R"(SubtractUserVirtualCurrency {"virtualCurrency":"GC","amount":5})",
            {Info("Subtracted virtual currency")}, true)),
    [](const auto& info) { return info.param.name; });

// An empty list of success lines means the operation must log nothing when it succeeds, as for
// Android registration and content URLs; a failure of the same operations must still write the
// prefixed refusal. Registration sends a null device token on both platforms, and a null message
// unless one is given. GetNews without a limit sends a null count instead of a number. For
// GetContentURL the network flag comes after the callback and is true when left out, as the
// "ContentUrl" row shows.
INSTANTIATE_TEST_SUITE_P(
    PushAndContent, OperationCaseTest,
    ::testing::Values(
        ServiceCase(
            "RegisterIOS", [](Calls&) { Push::RegisterIOSPushNotification(); },
            R"(RegisterForPushNotifications {"platform":"Ios","deviceToken":null,"confirmationMessage":null})",
            {Info("Registered iOS Notification")}, false),
        ServiceCase(
            "RegisterIOSWithAMessage", [](Calls&) { Push::RegisterIOSPushNotification("hi"); },
            R"(RegisterForPushNotifications {"platform":"Ios","deviceToken":null,"confirmationMessage":"hi"})",
            {Info("Registered iOS Notification")}, false),
        ServiceCase(
            "RegisterAndroid", [](Calls&) { Push::RegisterAndroidPushNotification(); },
            R"(RegisterForPushNotifications {"platform":"Android","deviceToken":null,"confirmationMessage":null})",
            {}, false),
        ServiceCase(
            "RegisterAndroidWithAMessage",
            [](Calls&) { Push::RegisterAndroidPushNotification("hi"); },
            R"(RegisterForPushNotifications {"platform":"Android","deviceToken":null,"confirmationMessage":"hi"})",
            {}, false),
        ServiceCase(
            "News", [](Calls& c) { Content::GetNews(c.result()); },
            R"(GetTitleNews {"count":null})", {Info("News obtained")}, true),
        ServiceCase(
            "NewsUpToALimit", [](Calls& c) { Content::GetNews(5, c.result()); },
            R"(GetTitleNews {"count":5})", {Info("News obtained")}, true),
        ServiceCase(
            "ContentUrl", [](Calls& c) { Content::GetContentURL("maps.zip", c.result()); },
            R"(GetContentDownloadUrl {"key":"maps.zip","thruCDN":true})", {}, true),
        ServiceCase(
            "ContentUrlWithoutTheNetwork",
            [](Calls& c) { Content::GetContentURL("maps.zip", c.result(), false); },
            R"(GetContentDownloadUrl {"key":"maps.zip","thruCDN":false})", {}, true)),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace glint::test
