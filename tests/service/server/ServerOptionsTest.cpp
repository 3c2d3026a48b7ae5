/*
 * Checks how command-line arguments, and the settings file that --config names, turn into the
 * options of the server program. ParseServerOptions either returns a full set of options or
 * returns nothing and fills the error text. The tests cover the serve, load, help and version
 * commands, the conversion of units and defaults, the combinations that are refused, and which
 * source wins when a setting is given twice.
 */
#include "ServerOptions.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace server {
namespace {

TEST(ServerOptionsTest, ReadsServeAndLoadCommands) {
  std::string error;
  // With no command word the arguments mean serve. The listen value is split into host and port,
  // and --cert and --key together fill tls.
  const auto serve = ParseServerOptions(
      {"--listen", "0.0.0.0:9443", "--db", "sqlite:/d/s.db", "--cert", "c.pem", "--key", "k.pem"},
      error);
  ASSERT_TRUE(serve) << error;
  EXPECT_EQ(serve->command, ServerCommand::Serve);
  EXPECT_EQ(serve->host, "0.0.0.0");
  EXPECT_EQ(serve->port, 9443);
  EXPECT_EQ(serve->database, "sqlite:/d/s.db");
  ASSERT_TRUE(serve->tls);
  EXPECT_EQ(serve->tls->certificate, "c.pem");
  EXPECT_EQ(serve->tls->privateKey, "k.pem");

  // The argument without a leading option name is the content file; with no certificate given, tls
  // stays empty.
  const auto load = ParseServerOptions({"load", "--db", "sqlite:s.db", "title.json"}, error);
  ASSERT_TRUE(load) << error;
  EXPECT_EQ(load->command, ServerCommand::LoadContent);
  EXPECT_EQ(load->contentFile, "title.json");
  EXPECT_FALSE(load->tls);
}

TEST(ServerOptionsTest, ReadsTheStorageAndAccessSettings) {
  std::string error;
  const auto options =
      ParseServerOptions({"--db", "sqlite:s.db", "--db-connections", "32", "--sqlite-readers", "6",
                          "--sqlite-cache-mb", "64", "--sqlite-map-mb", "0", "--sqlite-sync",
                          "normal", "--password-hashers", "3", "--accounts-per-address", "20"},
                         error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->storage.postgresConnections, 32u);
  EXPECT_EQ(options->storage.sqlite.readers, 6u);
  // The option counts in units of 2^20 bytes, so 64 becomes 67108864.
  EXPECT_EQ(options->storage.sqlite.cacheBytes, 64 << 20);
  // Zero is accepted for the map size, while a cache size of zero is among the refused cases
  // further down.
  EXPECT_EQ(options->storage.sqlite.mapBytes, 0);
  EXPECT_EQ(options->storage.sqlite.sync, service::SqliteSync::Normal);
  EXPECT_EQ(options->passwordHashers, 3u);
  EXPECT_EQ(options->accountsPerAddress, 20);

  const auto defaults = ParseServerOptions({"--db", "sqlite:s.db"}, error);
  ASSERT_TRUE(defaults) << error;
  // Full is the default, so the weaker Normal has to be asked for.
  EXPECT_EQ(defaults->storage.sqlite.sync, service::SqliteSync::Full);
}

TEST(ServerOptionsTest, ReadsTheServersSettings) {
  std::string error;
  const auto options = ParseServerOptions({"--db",
                                           "sqlite:s.db",
                                           "--max-connections",
                                           "500",
                                           "--max-body-bytes",
                                           "1048576",
                                           "--header-timeout",
                                           "2.5",
                                           "--body-timeout",
                                           "20",
                                           "--idle-timeout",
                                           "60",
                                           "--workers",
                                           "3",
                                           "--io-threads",
                                           "1",
                                           "--content-dir",
                                           "/srv/content",
                                           "--content-url",
                                           "https://cdn.example/glint"},
                                          error);
  ASSERT_TRUE(options) << error;
  const ServerSettings& settings = options->settings;
  EXPECT_EQ(settings.maxConnections, 500u);
  EXPECT_EQ(settings.maxBodyBytes, 1048576u);
  // Timeouts are given in seconds and may have a fraction: 2.5 becomes 2500 milliseconds.
  EXPECT_EQ(settings.headerTimeout, std::chrono::milliseconds(2500));
  EXPECT_EQ(settings.bodyTimeout, std::chrono::seconds(20));
  EXPECT_EQ(settings.idleTimeout, std::chrono::seconds(60));
  EXPECT_EQ(settings.workerThreads, 3u);
  EXPECT_EQ(settings.ioThreads, 1u);
  EXPECT_EQ(options->contentDir, "/srv/content");
  // The argument had no slash at its end; one is added, so a file name can be appended directly.
  EXPECT_EQ(options->contentUrl, "https://cdn.example/glint/");

  const auto defaults = ParseServerOptions({"--db", "sqlite:s.db"}, error);
  ASSERT_TRUE(defaults) << error;
  // A lower bound rather than an exact value: the default may grow, but must allow bodies of at
  // least 16777216 bytes.
  EXPECT_GE(defaults->settings.maxBodyBytes, 16u * 1024 * 1024);
  EXPECT_TRUE(defaults->contentDir.empty());
}

TEST(ServerOptionsTest, RefusesWhatItCannotRun) {
  // Each entry breaks one rule: no database, an option without its value, a port that is absent,
  // negative, above 65535 or followed by a letter, a certificate without its key, an unknown
  // option, a number that is zero, negative or not plain digits. For load, exactly one file is
  // required and serving options such as --listen, --workers and --sqlite-sync are refused.
  // --content-url needs --content-dir and a scheme. Port 0 is tried here together with
  // --content-dir, so this list says nothing about port 0 alone.
  const std::vector<std::string> cases[] = {
      {},
      {"--listen", "127.0.0.1:8080"},
      {"--db"},
      {"--db", "sqlite:s.db", "--listen", "8080"},
      {"--db", "sqlite:s.db", "--listen", "127.0.0.1:-1"},
      {"--db", "sqlite:s.db", "--listen", "127.0.0.1:65536"},
      {"--db", "sqlite:s.db", "--listen", "127.0.0.1:80x"},
      {"--db", "sqlite:s.db", "--cert", "c.pem"},
      {"--db", "sqlite:s.db", "--verbose", "1"},
      {"--db", "sqlite:s.db", "title.json"},
      {"--db", "sqlite:s.db", "--db-connections", "0"},
      {"--db", "sqlite:s.db", "--sqlite-readers", "many"},
      {"--db", "sqlite:s.db", "--sqlite-cache-mb", "0"},
      {"--db", "sqlite:s.db", "--sqlite-map-mb", "-1"},
      {"--db", "sqlite:s.db", "--sqlite-sync", "off"},
      {"--db", "sqlite:s.db", "--accounts-per-address", "1e3"},
      {"load", "--db", "sqlite:s.db", "--sqlite-sync", "normal", "a.json"},
      {"load", "--db", "sqlite:s.db"},
      {"load", "--db", "sqlite:s.db", "a.json", "b.json"},
      {"load", "--db", "sqlite:s.db", "--listen", "127.0.0.1:8080", "a.json"},
      {"--db", "sqlite:s.db", "--max-connections", "0"},
      {"--db", "sqlite:s.db", "--max-body-bytes", "16M"},
      {"--db", "sqlite:s.db", "--header-timeout", "-1"},
      {"--db", "sqlite:s.db", "--idle-timeout", "0"},
      {"--db", "sqlite:s.db", "--workers", "two"},
      {"--db", "sqlite:s.db", "--content-url", "https://cdn.example/"},
      {"--db", "sqlite:s.db", "--content-dir", "/srv/c", "--content-url", "cdn.example"},
      {"--db", "sqlite:s.db", "--content-dir", "/srv/c", "--listen", "127.0.0.1:0"},
      {"load", "--db", "sqlite:s.db", "--workers", "2", "a.json"},
  };
  for (const auto& arguments : cases) {
    // A new string for each case, so a non-empty error must come from this call and not from the
    // one before.
    std::string error;
    std::string line;
    for (const auto& argument : arguments) line += argument + " ";
    EXPECT_FALSE(ParseServerOptions(arguments, error)) << line;
    EXPECT_FALSE(error.empty()) << line;
  }
}

}  // namespace
}  // namespace server

namespace server {
namespace {

TEST(ServerOptionsConfigTest, TheCommandLineWinsOverTheSettingsFile) {
  const glint::test::TempFolder folder;
  const auto file = folder.Write("backend.conf",
                                 "listen = 0.0.0.0:8080\ndb = sqlite:/var/lib/a.db\n"
                                 "max-connections = 200\n");
  std::string error;
  // --listen stands before --config and still wins, so the result doesn't depend on the order of
  // arguments. Settings given in one source only, max-connections in the file and --workers on the
  // command line, are both kept.
  const auto options = ParseServerOptions(
      {"--listen", "127.0.0.1:9000", "--config", file.string(), "--workers", "4"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->host, "127.0.0.1");
  EXPECT_EQ(options->port, 9000);
  EXPECT_EQ(options->database, "sqlite:/var/lib/a.db");
  EXPECT_EQ(options->settings.maxConnections, 200u);
  EXPECT_EQ(options->settings.workerThreads, 4u);
}

TEST(ServerOptionsConfigTest, LoadTakesOnlyTheFilesDatabase) {
  const glint::test::TempFolder folder;
  const auto file = folder.Write("backend.conf", "listen = 0.0.0.0:8080\ndb = sqlite:a.db\n");
  std::string error;
  // The file also holds listen, which load refuses as an argument; from the file it is passed
  // over, so one file can serve both commands.
  const auto options = ParseServerOptions({"load", "--config", file.string(), "t.json"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->command, ServerCommand::LoadContent);
  EXPECT_EQ(options->database, "sqlite:a.db");
  EXPECT_EQ(options->contentFile, "t.json");
}

TEST(ServerOptionsConfigTest, RefusesABadFileOrSettingWithTheReason) {
  const glint::test::TempFolder folder;
  const auto typo = folder.Write("typo.conf", "db = sqlite:a.db\nmax-conections = 5\n");
  const auto broken = folder.Write("broken.conf", "db sqlite:a.db\n");
  // A name from the file is reported as the matching option, with "--" in front, so a misspelt
  // setting is an error and not ignored. A malformed line is reported with file name and line
  // number, and --config itself must be followed by a path.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--config", typo.string()}, "unknown option --max-conections"},
      {{"--config", broken.string()}, "broken.conf:1: not a NAME = VALUE setting"},
      {{"--config", (folder.path() / "none.conf").string()}, "cannot read the settings file"},
      {{"--db", "sqlite:a.db", "--config"}, "--config needs a value"},
  };
  for (const auto& [arguments, reason] : cases) {
    std::string error;
    EXPECT_FALSE(ParseServerOptions(arguments, error)) << reason;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

TEST(ServerOptionsConfigTest, HelpAndVersionNeedNothingElse) {
  std::string error;
  // Here --db has no value and no database is named, each refused elsewhere, yet --help is still
  // honoured.
  const auto help = ParseServerOptions({"--db", "--help"}, error);
  ASSERT_TRUE(help) << error;
  EXPECT_EQ(help->command, ServerCommand::Help);
  const auto version = ParseServerOptions({"--version"}, error);
  ASSERT_TRUE(version) << error;
  EXPECT_EQ(version->command, ServerCommand::Version);
  EXPECT_TRUE(ServerVersion().starts_with("glint-backend "));
}

}  // namespace
}  // namespace server
