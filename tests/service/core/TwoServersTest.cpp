#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Conformance.h"
#include "PostgresCoreEndpoint.h"

namespace service::test {
namespace {

// How one server is reached: the core in this process, or the core behind its HTTP server.
struct ServerKind {
  const char* name;
  std::function<std::unique_ptr<ServiceEndpoint>(const std::string& url)> make;
};

// Two servers, each with its own storage and connections, on one PostgreSQL database.
class TwoServersTest : public ::testing::TestWithParam<ServerKind> {
 protected:
  void SetUp() override {
    if (const std::string reason = PostgresUnavailable(); !reason.empty()) GTEST_SKIP() << reason;
    schema_ = std::make_unique<PostgresTestSchema>();
    first_ = GetParam().make(schema_->url());
    second_ = GetParam().make(schema_->url());
  }

  std::unique_ptr<PostgresTestSchema> schema_;
  std::unique_ptr<ServiceEndpoint> first_;
  std::unique_ptr<ServiceEndpoint> second_;
};

TEST_P(TwoServersTest, AWriteThroughOneIsReadThroughTheOther) {
  const auto signedIn = first_->Call(LoginWithDeviceIdRequest{kTitle, "phone", true});
  ASSERT_TRUE(signedIn.ok());
  const std::string ticket = signedIn.value().ticket;
  ASSERT_TRUE(first_->Call(UpdateUserDataRequest{{{"badge", "3"}}, {}, {}}, ticket).ok());

  const auto read = second_->Call(GetUserDataRequest{}, ticket);
  ASSERT_TRUE(read.ok());
  ASSERT_EQ(read.value().data.count("badge"), 1u);
  EXPECT_EQ(read.value().data.at("badge").value, "3");
}

TEST_P(TwoServersTest, OfConcurrentWritesOnOneVersionExactlyOneLands) {
  const auto signedIn = first_->Call(LoginWithDeviceIdRequest{kTitle, "phone", true});
  ASSERT_TRUE(signedIn.ok());
  const std::string ticket = signedIn.value().ticket;
  std::atomic<int> landed = 0;
  std::atomic<int> conflicts = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < 20; ++i) {
    ServiceEndpoint& server = i % 2 == 0 ? *first_ : *second_;
    threads.emplace_back([&server, &ticket, &landed, &conflicts, i] {
      UpdateUserDataRequest write{{{"hunt", std::to_string(i)}}, {}, {}};
      write.basedOnVersion = 0;
      const auto written = server.Call(write, ticket);
      if (written.ok()) {
        EXPECT_EQ(written.value().dataVersion, 1);
        ++landed;
      } else {
        EXPECT_EQ(written.error().code, ErrorCode::Conflict);
        ++conflicts;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(landed.load(), 1);
  EXPECT_EQ(conflicts.load(), 19);
  const auto read = second_->Call(GetUserDataRequest{}, ticket);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value().dataVersion, 1);
}

TEST_P(TwoServersTest, ConcurrentSubtractionsNeverOverdrawAndAdditionsAreNeverLost) {
  const auto signedIn = first_->Call(LoginWithDeviceIdRequest{kTitle, "phone", true});
  ASSERT_TRUE(signedIn.ok());
  const std::string ticket = signedIn.value().ticket;
  ASSERT_TRUE(first_->Call(AddUserVirtualCurrencyRequest{"GC", 10}, ticket).ok());

  std::atomic<int> subtracted = 0;
  std::atomic<int> refused = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < 20; ++i) {
    ServiceEndpoint& server = i % 2 == 0 ? *first_ : *second_;
    ServiceEndpoint& other = i % 2 == 0 ? *second_ : *first_;
    threads.emplace_back([&] {
      const auto taken = server.Call(SubtractUserVirtualCurrencyRequest{"GC", 1}, ticket);
      (taken.ok() ? subtracted : refused)++;
      if (!taken.ok()) {
        EXPECT_EQ(taken.error().code, ErrorCode::InsufficientFunds);
      }
    });
    threads.emplace_back([&] {
      EXPECT_TRUE(other.Call(AddUserVirtualCurrencyRequest{"GE", 3}, ticket).ok());
    });
  }
  for (std::thread& thread : threads) thread.join();

  const auto inventory = second_->Call(GetUserInventoryRequest{}, ticket);
  ASSERT_TRUE(inventory.ok());
  EXPECT_EQ(subtracted.load(), 10);
  EXPECT_EQ(refused.load(), 10);
  EXPECT_EQ(inventory.value().virtualCurrency, (CurrencyAmounts{{"GC", 0}, {"GE", 60}}));
}

INSTANTIATE_TEST_SUITE_P(
    Servers, TwoServersTest,
    ::testing::Values(ServerKind{"core",
                                 [](const std::string& url) -> std::unique_ptr<ServiceEndpoint> {
                                   return std::make_unique<CoreEndpoint>(OpenPostgres(url));
                                 }},
                      ServerKind{"http",
                                 [](const std::string& url) -> std::unique_ptr<ServiceEndpoint> {
                                   return std::make_unique<HttpEndpoint>(OpenPostgres(url));
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace service::test
