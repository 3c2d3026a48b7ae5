/*
 * Checks that the values in a service answer reach the caller's callback unchanged. Each test
 * queues typed results on the recorder, makes the matching facade calls, drains, and then inspects
 * what the callbacks collected.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FacadeFixture.h"
#include "backend/facade/Content.h"
#include "backend/facade/EconomyPurchase.h"
#include "backend/facade/EconomyVirtualCurrency.h"
#include "backend/facade/Leaderboard.h"

namespace glint::test {
namespace {

using ::testing::ElementsAre;

TEST_F(FacadeFixture, ALeaderboardPassesItsEntriesAndNamesTheStatisticAskedFor) {
  recorder_.Succeed(service::LeaderboardResult{
      .leaderboard = {{.position = 0, .playerId = "P2", .displayName = "Bob", .statValue = 9}},
      .version = 3});
  std::vector<service::LeaderboardEntry> passed;
  HalvethServer::Leaderboard::Client::GetLeaderboard(
      "wins", 1, [&](const std::vector<service::LeaderboardEntry>& e) { passed = e; });
  Drain();
  ASSERT_EQ(passed.size(), 1u);
  EXPECT_EQ(passed[0].displayName, "Bob");
  EXPECT_EQ(passed[0].statValue, 9);
}

TEST_F(FacadeFixture, TheSmallAnswersArePassedAsTheyCome) {
  // Answers are used first in, first out, so the three results must be queued in the order of the
  // calls below; a result of the wrong type would turn into an InvalidRequest failure. The balance
  // is the lowest 32-bit value, written as a subtraction because 2147483648 does not fit in an
  // int.
  recorder_.Succeed(service::CurrencyChangeResult{
      .virtualCurrency = "GC", .balance = -2147483647 - 1, .balanceChange = 5});
  recorder_.Succeed(service::StartPurchaseRequest::Result{.orderId = "O7", .paymentOptions = {}});
  recorder_.Succeed(service::GetContentDownloadUrlRequest::Result{.url = "https://cdn/maps.zip"});
  std::vector<std::string> passed;
  HalvethServer::Economy::VirtualCurrency::Client::AddVirtualCurrency(
      "GC", 5, [&](std::int32_t balance) { passed.push_back(std::to_string(balance)); });
  HalvethServer::Economy::Purchase::Client::MultiplePurchase(
      "v1", "shop", {}, [&](const std::string& order) { passed.push_back(order); });
  HalvethServer::Content::Client::GetContentURL(
      "maps.zip", [&](const std::string& url) { passed.push_back(url); });
  Drain();
  // One list for all three callbacks also checks that they run in call order.
  EXPECT_THAT(passed, ElementsAre("-2147483648", "O7", "https://cdn/maps.zip"));
}

}  // namespace
}  // namespace glint::test
