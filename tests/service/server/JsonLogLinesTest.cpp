/*
 * Checks that a request or a message becomes one line of JSON for the log, with a fixed moment as
 * its time so that the output can be compared exactly.
 */
#include "JsonLogLines.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using namespace std::chrono_literals;

// Gives 02:45:07.042 UTC, whose leading zeros show that hours, seconds and milliseconds are
// padded.
const std::chrono::system_clock::time_point kMoment =
    std::chrono::sys_days{std::chrono::year{2027} / 1 / 3} + 2h + 45min + 7s + 42ms;

TEST(JsonLogLinesTest, ARequestIsOneObjectWithItsFields) {
  const std::string line = server::JsonRequestLine(
      kMoment, service::LogLevel::Info,
      {.operation = "GetUserData", .status = 200, .took = 2500us, .requestId = "5f2a-17"});
  EXPECT_EQ(line.find('\n'), std::string::npos);
  // The whole text is compared, so field order counts too; 2500us appears as 2.5 milliseconds.
  EXPECT_EQ(line, R"({"time":"2027-01-03T02:45:07.042Z","level":"info","operation":"GetUserData",)"
                  R"("status":200,"duration_ms":2.5,"request_id":"5f2a-17"})");
}

TEST(JsonLogLinesTest, AMessageKeepsItsTextEscapedWhateverItHolds) {
  const char* messages[] = {"The storage \"main\" does not answer\nretrying", "bad byte \xff here",
                            ""};
  for (const char* message : messages) {
    const std::string line = server::JsonLogLine(kMoment, service::LogLevel::Warning, message);
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    const auto parsed = nlohmann::json::parse(line);
    EXPECT_EQ(parsed["level"], "warning");
    EXPECT_EQ(parsed["time"], "2027-01-03T02:45:07.042Z");
    // The byte \xff is not valid UTF-8 and can't come back unchanged: it is replaced by U+FFFD,
    // the bytes EF BF BD.
    if (std::string(message).find('\xff') == std::string::npos) {
      EXPECT_EQ(parsed["message"], message);
    } else {
      EXPECT_EQ(parsed["message"], "bad byte \xEF\xBF\xBD here");
    }
  }
}

}  // namespace
