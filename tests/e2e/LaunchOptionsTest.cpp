/*
 * Checks how a command line becomes launch options, how a start clock becomes an instant, and how
 * numbers are written in a dump. ParseLaunchOptions gives a value when it accepts the line;
 * otherwise it gives none and puts the reason in the error string. Most tests walk a table of
 * cases and stream the input into the failure message, so a failing row can be told from the
 * others.
 */
#include "automation/LaunchOptions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "automation/DeviceSetup.h"
#include "automation/WidgetDump.h"

namespace {

using glint::ParseLaunchOptions;

TEST(LaunchOptionsTest, ReadsEveryOption) {
  std::string error;
  const auto options = ParseLaunchOptions(
      {"--headless", "--data-dir", "/tmp/d", "--script", "s.glint", "--device-language", "Spanish",
       "--device-id", "abc", "--now", "2026-03-01T10:20:30", "--log", "--backend", "offline",
       "--window", "1080x1920", "--console", "--mini"},
      error);
  ASSERT_TRUE(options.has_value()) << error;
  EXPECT_TRUE(options->headless);
  EXPECT_EQ(options->dataDir, "/tmp/d");
  EXPECT_EQ(options->script, "s.glint");
  EXPECT_EQ(options->deviceLanguage, "Spanish");
  EXPECT_EQ(options->deviceId, "abc");
  ASSERT_TRUE(options->now.has_value());
  EXPECT_EQ(options->now->minute, 20);
  EXPECT_EQ(options->now->second, 30);
  EXPECT_TRUE(options->log);
  EXPECT_EQ(options->backend.kind, service_client::BackendKind::Offline);
  EXPECT_EQ(options->windowWidth, 1080);
  EXPECT_EQ(options->windowHeight, 1920);
  EXPECT_TRUE(options->console);
  EXPECT_TRUE(options->mini);
  // An empty line is accepted and leaves this off, which shows that the true above came from the
  // argument.
  EXPECT_FALSE(ParseLaunchOptions({}, error)->mini);
}

TEST(LaunchOptionsTest, HelpAndVersionEndTheLineWhateverElseItHolds) {
  struct Case {
    std::vector<std::string> arguments;
    bool help;
    bool version;
  };
  const Case cases[] = {
      {{"--help"}, true, false},
      {{"-h"}, true, false},
      {{"--version"}, false, true},
      // What follows is not read, so a bad option after it does not stop the help.
      {{"--window", "540x960", "--help", "--window"}, true, false},
      {{"--version", "--bogus"}, false, true},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto options = ParseLaunchOptions(c.arguments, error);
    ASSERT_TRUE(options.has_value()) << c.arguments.front() << ": " << error;
    EXPECT_EQ(options->help, c.help) << c.arguments.front();
    EXPECT_EQ(options->version, c.version) << c.arguments.front();
  }
  std::string error;
  // Arguments are read from left to right, so order decides: a bad option after the version
  // request was accepted above, but the same option before the help request refuses the line.
  EXPECT_FALSE(ParseLaunchOptions({"--bogus", "--help"}, error).has_value())
      << "an error before the help still stops the line";
  EXPECT_TRUE(glint::LaunchVersion().starts_with("glint "));
  EXPECT_NE(std::string(glint::LaunchUsage()).find("--version"), std::string::npos);
}

TEST(LaunchOptionsTest, ReadsAnImportAndItsConfirmation) {
  std::string error;
  const auto options =
      ParseLaunchOptions({"--data-dir", "/tmp/d", "--import", "hunts.json", "--yes"}, error);
  ASSERT_TRUE(options.has_value()) << error;
  EXPECT_EQ(options->importFile, "hunts.json");
  EXPECT_FALSE(options->exportFile.has_value());
  EXPECT_TRUE(options->yes);
  // An export parses without the confirmation, and the flag then stays false.
  EXPECT_FALSE(ParseLaunchOptions({"--export", "hunts.csv"}, error)->yes);
  const auto restore = ParseLaunchOptions({"--restore", "preferences-x.db", "--yes"}, error);
  ASSERT_TRUE(restore.has_value()) << error;
  EXPECT_EQ(restore->restoreFile, "preferences-x.db");
  EXPECT_TRUE(restore->yes);
}

TEST(LaunchOptionsTest, RefusesWhatItCannotRead) {
  // The rows cover missing values, unknown options, stray words, malformed values and options that
  // exclude each other. Some dates have the right shape but name no real day: 2025 is not a leap
  // year, so it has no February 29, and April ends on the 30th. The rows with "-999" and "- 1"
  // keep the usual field widths, so a check of length alone would let them through; each position
  // must hold a digit.
  const std::vector<std::vector<std::string>> cases = {
      {"--script"},
      {"--frobnicate", "1"},
      {"stray"},
      {"--now", "2026-03-01 10:20:30"},
      {"--now", "2026-13-01T10:20:30"},
      {"--now", "2026-03-01T10:20:30Z"},
      {"--now", "2026-02-31T10:20:30"},
      {"--now", "2025-02-29T10:20:30"},
      {"--now", "2026-04-31T10:20:30"},
      {"--now", "2026-03-01T24:00:00"},
      {"--now", "-999-03-01T10:20:30"},
      {"--now", "2026-03- 1T10:20:30"},
      {"--window", "wide"},
      {"--window", "10x10"},
      {"--backend", "cloud"},
      {"--backend", "https://"},
      {"--backend", "ftp://backend.example"},
      {"--export", "a.json", "--import", "b.json"},
      {"--import", "b.json", "--script", "s.glint"},
      {"--restore", "a.db", "--import", "b.json"},
      {"--restore", "a.db", "--script", "s.glint"},
      {"--restore"},
      {"--export"},
  };
  for (const auto& arguments : cases) {
    // A fresh string for each row keeps a message from an earlier row from satisfying the check
    // that this one gave a reason.
    std::string error;
    EXPECT_FALSE(ParseLaunchOptions(arguments, error).has_value()) << arguments.front();
    EXPECT_FALSE(error.empty());
  }
}

TEST(LaunchOptionsTest, ReadsEachBackend) {
  using service_client::BackendChoice;
  using service_client::BackendKind;
  // The address stays empty for the two named backends, while a URL is kept exactly as it was
  // typed.
  const std::pair<std::string, BackendChoice> cases[] = {
      {"embedded", {BackendKind::Embedded, ""}},
      {"offline", {BackendKind::Offline, ""}},
      {"http://127.0.0.1:8080", {BackendKind::Http, "http://127.0.0.1:8080"}},
      {"https://backend.example", {BackendKind::Http, "https://backend.example"}},
  };
  for (const auto& [text, choice] : cases) {
    std::string error;
    const auto options = ParseLaunchOptions({"--backend", text}, error);
    ASSERT_TRUE(options.has_value()) << text << ": " << error;
    EXPECT_EQ(options->backend, choice) << text;
  }
  std::string error;
  EXPECT_EQ(ParseLaunchOptions({}, error)->backend.kind, BackendKind::Embedded);
}

TEST(LaunchOptionsTest, TheLastDayOfEachMonthIsTakenLeapDaysIncluded) {
  // 2024 is a leap year, so its February 29 is taken, in contrast to the 2025 date refused above.
  for (const char* now : {"2024-02-29T23:59:59", "2026-04-30T00:00:00", "2026-12-31T12:00:00"}) {
    std::string error;
    EXPECT_TRUE(ParseLaunchOptions({"--now", now}, error).has_value()) << now << ": " << error;
  }
}

TEST(LaunchOptionsTest, AStartTheClockCannotHoldHasNoInstant) {
  using Clock = std::chrono::system_clock;
  struct Case {
    glint::StartClock start;
    std::optional<Clock::time_point> instant;
  };
  // These limits are those of a clock that counts nanoseconds in a signed 64-bit number, which
  // reaches about 9,223,372,036.85 seconds either side of 1970. Second 9,223,372,036 is 23:47:16
  // on 2262-04-11 and still fits; 23:47:17 would need 9,223,372,037 and does not. The lower end
  // mirrors this at 00:12:44 and 00:12:43 on 1677-09-21. The years 0 and 9999 lie far outside,
  // where an unchecked multiplication would overflow instead of giving no instant.
  const Case cases[] = {
      {{1677, 9, 21, 0, 12, 43}, std::nullopt},
      {{1677, 9, 21, 0, 12, 44}, Clock::time_point(std::chrono::seconds(-9'223'372'036))},
      {{2262, 4, 11, 23, 47, 16}, Clock::time_point(std::chrono::seconds(9'223'372'036))},
      {{2262, 4, 11, 23, 47, 17}, std::nullopt},
      {{0, 1, 1, 0, 0, 0}, std::nullopt},
      {{9999, 12, 31, 23, 59, 59}, std::nullopt},
  };
  for (const Case& c : cases) {
    // Reading the start as UTC keeps the expected instants the same on machines in different time
    // zones, which matters for rows one second from the limit.
    EXPECT_EQ(glint::StartClockTime(c.start, glint::ClockZone::Utc), c.instant)
        << c.start.year << "-" << c.start.month << "-" << c.start.day;
  }
}

TEST(LaunchOptionsTest, DumpNumbersKeepAtMostThreeDecimals) {
  // Rounding comes before trimming: 0.0705882 becomes 0.071, and 0.6 gets no padding zeros. The
  // value -0.0001 rounds to zero and must lose its minus sign too, so that it reads the same as 0.
  const struct {
    float value;
    const char* text;
  } cases[] = {{1.0f, "1"}, {0.6f, "0.6"},   {1.0f / 3.0f, "0.333"},
               {0.0f, "0"}, {-0.0001f, "0"}, {0.0705882f, "0.071"}};
  for (const auto& testCase : cases)
    EXPECT_EQ(glint::FormatDetailNumber(testCase.value), testCase.text);
}

}  // namespace
