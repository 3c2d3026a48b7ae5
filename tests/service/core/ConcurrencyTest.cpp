#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Conformance.h"
#include "CoreEndpoint.h"

namespace service::test {
namespace {

// Requests of one player from many threads at once, as a server serves them.
TEST(ConcurrencyTest, ConcurrentSubtractionsNeverOverdrawAndAdditionsAreNeverLost) {
  CoreEndpoint core;
  const auto signedIn = core.Call(LoginWithDeviceIdRequest{kTitle, "phone", true});
  ASSERT_TRUE(signedIn.ok());
  const std::string ticket = signedIn.value().ticket;
  ASSERT_TRUE(core.Call(AddUserVirtualCurrencyRequest{"GC", 10}, ticket).ok());

  std::atomic<int> subtracted = 0;
  std::atomic<int> refused = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < 20; ++i) {
    threads.emplace_back([&] {
      const auto taken = core.Call(SubtractUserVirtualCurrencyRequest{"GC", 1}, ticket);
      (taken.ok() ? subtracted : refused)++;
      if (!taken.ok()) {
        EXPECT_EQ(taken.error().code, ErrorCode::InsufficientFunds);
      }
    });
    threads.emplace_back([&] {
      EXPECT_TRUE(core.Call(AddUserVirtualCurrencyRequest{"GE", 3}, ticket).ok());
    });
  }
  for (std::thread& thread : threads) thread.join();

  const auto inventory = core.Call(GetUserInventoryRequest{}, ticket);
  ASSERT_TRUE(inventory.ok());
  EXPECT_EQ(subtracted.load(), 10);
  EXPECT_EQ(refused.load(), 10);
  EXPECT_EQ(inventory.value().virtualCurrency, (CurrencyAmounts{{"GC", 0}, {"GE", 60}}));
}

}  // namespace
}  // namespace service::test
