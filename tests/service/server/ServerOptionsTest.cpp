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
