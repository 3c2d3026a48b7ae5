#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Conformance.h"
#include "PostgresCoreEndpoint.h"
#include "storage/postgres/PostgresRoundTrips.h"

namespace service::test {
namespace {

// The requests a busy night is made of reach the database at most twice each: a read asks for
// the session and the data, a write adds its changes and the commit to its second exchange. A
// write of player data takes a third: its changes wait until the version step shows the data
// has not moved on.
TEST(PostgresRoundTripsTest, CommonRequestsTakeAtMostTwoRoundTrips) {
  if (const std::string reason = PostgresUnavailable(); !reason.empty()) GTEST_SKIP() << reason;
  PostgresCoreEndpoint core;
  const auto player = core.Call(LoginWithDeviceIdRequest{kTitle, "phone", true});
  ASSERT_TRUE(player.ok());
  const std::string ticket = player.value().ticket;
  ASSERT_TRUE(core.Call(AddUserVirtualCurrencyRequest{"GC", 50}, ticket).ok());

  struct Case {
    const char* name;
    std::function<bool()> send;
    std::uint64_t most = 2;
  };
  const Case cases[] = {
      {"sign-in",
       [&] {
         return core.Call(LoginWithDeviceIdRequest{kTitle, "phone", false}).ok();
       }},
      {"read", [&] { return core.Call(GetUserDataRequest{}, ticket).ok(); }},
      {"write",
       [&] {
         return core
             .Call(UpdateUserDataRequest{{{"chains", "[1,2]"}, {"odds", "8192"}}, {}, {}}, ticket)
             .ok();
       },
       3},
      {"deposit",
       [&] {
         return core.Call(AddUserVirtualCurrencyRequest{"GC", 5}, ticket).ok();
       }},
      {"withdrawal",
       [&] {
         return core.Call(SubtractUserVirtualCurrencyRequest{"GC", 5}, ticket).ok();
       }},
      {"refused withdrawal",
       [&] {
         return !core.Call(SubtractUserVirtualCurrencyRequest{"GC", 500}, ticket).ok();
       }},
  };
  for (const Case& c : cases) {
    // The second run is the steady state, with every statement prepared.
    for (int run = 0; run < 2; ++run) {
      const std::uint64_t before = postgresRoundTrips;
      ASSERT_TRUE(c.send()) << c.name;
      EXPECT_LE(postgresRoundTrips - before, c.most) << c.name << ", run " << run;
    }
  }
}

}  // namespace
}  // namespace service::test
