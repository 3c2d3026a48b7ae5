/*
 * Records requests in server::ServerMetrics and searches the text it produces for a scrape. One
 * recorded request can feed several series: the count by operation and status, the duration
 * histogram, and the counters for sign-ins, lockouts and storage errors. The number of open
 * connections is not recorded but asked for through a callback when the text is made.
 */
#include "ServerMetrics.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono_literals;
using service::ErrorCode;

// The newline makes the value match to its end: a line ending in " 2" isn't found in one ending in
// " 25".
bool Holds(const std::string& text, const std::string& line) {
  return text.find(line + "\n") != std::string::npos;
}

TEST(ServerMetricsTest, CountsRequestsByOperationAndStatus) {
  server::ServerMetrics metrics;
  metrics.RecordRequest("GetUserData", 200, std::nullopt, 2ms);
  metrics.RecordRequest("GetUserData", 200, std::nullopt, 3ms);
  metrics.RecordRequest("GetUserData", 401, ErrorCode::NotSignedIn, 1ms);
  const std::string text = metrics.Text();
  EXPECT_TRUE(Holds(text, R"(glint_requests_total{operation="GetUserData",status="200"} 2)"))
      << text;
  EXPECT_TRUE(Holds(text, R"(glint_requests_total{operation="GetUserData",status="401"} 1)"))
      << text;
  EXPECT_TRUE(Holds(text, R"(glint_request_duration_seconds_count{operation="GetUserData"} 3)"))
      << text;
  // Buckets are cumulative, so this one counts the requests of 1ms and 2ms, whatever their status,
  // but not the one of 3ms: 2 out of 3.
  EXPECT_TRUE(Holds(
      text, R"(glint_request_duration_seconds_bucket{operation="GetUserData",le="0.0025"} 2)"))
      << text;
}

TEST(ServerMetricsTest, NamesNoneOfTheServiceKnowsShareOneSeries) {
  server::ServerMetrics metrics;
  // Both made-up names land in operation="unknown", which therefore reaches 2, so callers can't
  // add series by inventing names. "health" keeps a series of its own.
  metrics.RecordRequest("Nonsense1", 404, ErrorCode::NotFound, 1ms);
  metrics.RecordRequest("Nonsense2", 404, ErrorCode::NotFound, 1ms);
  metrics.RecordRequest("health", 200, std::nullopt, 1ms);
  const std::string text = metrics.Text();
  EXPECT_TRUE(Holds(text, R"(glint_requests_total{operation="unknown",status="404"} 2)")) << text;
  EXPECT_TRUE(Holds(text, R"(glint_requests_total{operation="health",status="200"} 1)")) << text;
  EXPECT_EQ(text.find("Nonsense"), std::string::npos) << text;
}

// One request to record, and the one counter among three that it must raise.
struct OutcomeCase {
  const char* operation;
  int status;
  std::optional<ErrorCode> error;
  const char* counter;
};

TEST(ServerMetricsTest, CountsSignInsLockoutsAndStorageErrors) {
  const OutcomeCase cases[] = {
      {"LoginWithEmail", 200, std::nullopt, "glint_sign_ins_total"},
      {"LoginWithDeviceId", 200, std::nullopt, "glint_sign_ins_total"},
      {"LoginWithEmail", 429, ErrorCode::TooManyAttempts, "glint_lockouts_total"},
      {"UpdateUserData", 503, ErrorCode::StorageFailure, "glint_storage_errors_total"},
  };
  const char* counters[] = {"glint_sign_ins_total", "glint_lockouts_total",
                            "glint_storage_errors_total"};
  for (const OutcomeCase& outcome : cases) {
    // Fresh metrics for each case let the expected values be exactly 1 or 0.
    server::ServerMetrics metrics;
    metrics.RecordRequest(outcome.operation, outcome.status, outcome.error, 1ms);
    // A refused sign-in is no sign-in, and each outcome moves its own counter only.
    metrics.RecordRequest("LoginWithEmail", 401, ErrorCode::InvalidCredentials, 1ms);
    const std::string text = metrics.Text();
    for (const char* counter : counters) {
      const std::string expected =
          std::string(counter) + (counter == std::string(outcome.counter) ? " 1" : " 0");
      // Counters that have not moved must still be printed, with the value 0.
      EXPECT_TRUE(Holds(text, expected)) << outcome.operation << " " << outcome.status << "\n"
                                         << text;
    }
  }
}

TEST(ServerMetricsTest, ReadsOpenConnectionsAtEachScrape) {
  server::ServerMetrics metrics;
  std::size_t open = 3;
  // The callback holds a reference to open, so the change from 3 to 1 shows in the next Text()
  // without another registration.
  metrics.CountOpenConnections([&open] { return open; });
  EXPECT_TRUE(Holds(metrics.Text(), "glint_open_connections 3")) << metrics.Text();
  open = 1;
  EXPECT_TRUE(Holds(metrics.Text(), "glint_open_connections 1")) << metrics.Text();
}

}  // namespace
