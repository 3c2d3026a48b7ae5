/*
 * Talks to a running LivePageServer over loopback sockets and checks its raw HTTP answers. The
 * fixture starts a fresh server for each test and keeps the Host value that matches its port.
 * Single requests go through Get, while the stream test holds a Client of its own so that the
 * connection stays open between events.
 */
#include "pageserver/LivePageServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using pageserver::LivePageServer;

// One client connection to the server on loopback.
class Client {
 public:
  explicit Client(std::uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~Client() { ::close(socket_); }

  bool connected() const { return connected_; }
  void Send(const std::string& bytes) const {
    // ASSERT_EQ returns from the function it stands in, so Send has to return void. With
    // MSG_NOSIGNAL a connection closed by the server shows up as a failed send instead of a signal
    // that ends the test process.
    ASSERT_EQ(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(bytes.size()));
  }
  // Everything received until `until` shows up, the server closes, or 5 s pass.
  std::string ReadUntil(const std::string& until) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The search covers everything received since the connection opened, so a marker that an
    // earlier call already found ends a later call at once.
    while (received_.find(until) == std::string::npos &&
           std::chrono::steady_clock::now() < giveUp) {
      pollfd ready{socket_, POLLIN, 0};
      // Waiting 100 ms at a time lets the loop check its deadline while the server is silent; recv
      // alone could block past it.
      if (::poll(&ready, 1, 100) <= 0) continue;
      char buffer[4096];
      const ssize_t count = ::recv(socket_, buffer, sizeof buffer, 0);
      if (count <= 0) break;
      received_.append(buffer, static_cast<std::size_t>(count));
    }
    return received_;
  }

 private:
  int socket_;
  bool connected_ = false;
  std::string received_;
};

std::string Get(std::uint16_t port, const std::string& path, const std::string& host,
                const std::string& method = "GET") {
  Client client(port);
  EXPECT_TRUE(client.connected());
  client.Send(method + " " + path + " HTTP/1.1\r\nHost: " + host + "\r\n\r\n");
  // The marker is not expected in any answer, so the read runs until the server closes and returns
  // the whole body. An answer left open would cost the full 5 s.
  return client.ReadUntil("\r\n\r\n<never>");
}

class LivePageServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // Port 0 lets the system pick a free port, which port() then reports, so test runs do not
    // compete for a fixed one.
    server_ = LivePageServer::Start(0, "<p>page</p>", error);
    ASSERT_NE(server_, nullptr) << error;
    host_ = "127.0.0.1:" + std::to_string(server_->port());
  }

  std::unique_ptr<LivePageServer> server_;
  std::string host_;
};

TEST_F(LivePageServerTest, ThePageIsServedOnlyToRequestsNamingTheLoopbackHost) {
  struct Case {
    std::string path;
    std::string host;
    std::string method;
    std::string status;
  };
  const std::string port = std::to_string(server_->port());
  const Case cases[] = {{"/", host_, "GET", "HTTP/1.1 200 OK"},
                        {"/", "localhost:" + port, "GET", "HTTP/1.1 200 OK"},
                        {"/", "evil.example", "GET", "HTTP/1.1 403"},
                        {"/", "127.0.0.1:1", "GET", "HTTP/1.1 403"},
                        {"/", "", "GET", "HTTP/1.1 403"},
                        {"/", host_, "POST", "HTTP/1.1 405"},
                        {"/other", host_, "GET", "HTTP/1.1 404"}};
  for (const Case& c : cases) {
    const std::string answer = Get(server_->port(), c.path, c.host, c.method);
    EXPECT_TRUE(answer.starts_with(c.status))
        << c.method << " " << c.path << " " << c.host << ": " << answer;
  }
  const std::string page = Get(server_->port(), "/", host_);
  EXPECT_NE(page.find("Content-Type: text/html; charset=utf-8"), std::string::npos) << page;
  EXPECT_TRUE(page.ends_with("<p>page</p>")) << page;
}

TEST_F(LivePageServerTest, AStreamStartsOnTheNewestEventAndGetsEveryLaterOne) {
  server_->Publish("first");
  server_->Publish("second\nline");
  Client stream(server_->port());
  stream.Send("GET /events HTTP/1.1\r\nHost: " + host_ + "\r\n\r\n");
  std::string received = stream.ReadUntil("data: line\n\n");
  EXPECT_NE(received.find("Content-Type: text/event-stream"), std::string::npos) << received;
  // Only the newest of the events before it opened.
  EXPECT_EQ(received.find("data: first"), std::string::npos) << received;
  // A newline inside the published text becomes a second data line, and the blank line after it
  // ends the event.
  EXPECT_NE(received.find("data: second\ndata: line\n\n"), std::string::npos) << received;
  // The count is polled for up to half a second, 50 waits of 10 ms, so the check does not rely on
  // it being current the moment the first event arrives.
  for (int attempt = 0; attempt < 50 && server_->openStreams() != 1; ++attempt) usleep(10'000);
  EXPECT_EQ(server_->openStreams(), 1);
  server_->Publish("third");
  received = stream.ReadUntil("data: third\n\n");
  EXPECT_NE(received.find("data: third\n\n"), std::string::npos) << received;
}

TEST_F(LivePageServerTest, ATakenPortAndAnOversizedRequestAreRefused) {
  std::string error;
  EXPECT_EQ(LivePageServer::Start(server_->port(), "", error), nullptr);
  EXPECT_NE(error.find(std::to_string(server_->port())), std::string::npos) << error;

  Client client(server_->port());
  // Host and path are the ones that get the page elsewhere, so it is the 9,000 bytes of padding
  // that must cost this request its 200.
  client.Send("GET / HTTP/1.1\r\nHost: " + host_ + "\r\nX-Padding: " + std::string(9'000, 'x') +
              "\r\n\r\n");
  EXPECT_EQ(client.ReadUntil("200 OK").find("200 OK"), std::string::npos);
}

}  // namespace
