#include "ServerOptions.h"

#include <gtest/gtest.h>

namespace server {
namespace {

TEST(ServerOptionsTest, ReadsServeAndLoadCommands) {
  std::string error;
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

  const auto load = ParseServerOptions({"load", "--db", "sqlite:s.db", "title.json"}, error);
  ASSERT_TRUE(load) << error;
  EXPECT_EQ(load->command, ServerCommand::LoadContent);
  EXPECT_EQ(load->contentFile, "title.json");
  EXPECT_FALSE(load->tls);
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
  EXPECT_EQ(settings.headerTimeout, std::chrono::milliseconds(2500));
  EXPECT_EQ(settings.bodyTimeout, std::chrono::seconds(20));
  EXPECT_EQ(settings.idleTimeout, std::chrono::seconds(60));
  EXPECT_EQ(settings.workerThreads, 3u);
  EXPECT_EQ(settings.ioThreads, 1u);
  EXPECT_EQ(options->contentDir, "/srv/content");
  EXPECT_EQ(options->contentUrl, "https://cdn.example/glint/");

  const auto defaults = ParseServerOptions({"--db", "sqlite:s.db"}, error);
  ASSERT_TRUE(defaults) << error;
  EXPECT_GE(defaults->settings.maxBodyBytes, 16u * 1024 * 1024);
  EXPECT_TRUE(defaults->contentDir.empty());
}

TEST(ServerOptionsTest, RefusesWhatItCannotRun) {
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
    std::string error;
    std::string line;
    for (const auto& argument : arguments) line += argument + " ";
    EXPECT_FALSE(ParseServerOptions(arguments, error)) << line;
    EXPECT_FALSE(error.empty()) << line;
  }
}

}  // namespace
}  // namespace server
