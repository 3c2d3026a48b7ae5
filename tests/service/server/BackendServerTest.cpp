#include "BackendServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "Conformance.h"
#include "HttpEndpoint.h"
#include "RawConnection.h"
#include "TempFolder.h"
#include "codec/JsonCodec.h"
#include "storage/sqlite/SqliteStorage.h"

namespace service::test {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

using namespace std::chrono_literals;

const std::string kPath = "/v1/" + std::string(UpdateUserDataRequest::kOperation);
constexpr std::size_t kBodyLimit = 64 * 1024;
// Far longer than any time-out the cases set, so a connection that outlives it was not cut.
constexpr auto kPatience = 5s;

server::ServerSettings ShortLimits() {
  server::ServerSettings settings = HttpEndpoint::TestServerSettings();
  settings.maxBodyBytes = kBodyLimit;
  settings.headerTimeout = 300ms;
  settings.bodyTimeout = 300ms;
  settings.idleTimeout = 300ms;
  settings.maxConnections = 4;
  return settings;
}

std::string HealthRequest(std::string_view connection = "keep-alive") {
  return "GET /health HTTP/1.1\r\nHost: test\r\nConnection: " + std::string(connection) +
         "\r\n\r\n";
}

// The status codes of the answers in a received byte stream, in order.
std::vector<std::string> Statuses(const std::string& received) {
  std::vector<std::string> statuses;
  for (std::size_t at = received.find("HTTP/1.1 "); at != std::string::npos;
       at = received.find("HTTP/1.1 ", at + 1)) {
    statuses.push_back(received.substr(at + 9, 3));
  }
  return statuses;
}

// What only the HTTP server adds to the core: its limits and time-outs, the bearer header,
// health, readiness and its request lines.
class BackendServerTest : public ::testing::Test {
 protected:
  BackendServerTest() : endpoint_(ShortLimits()) {
    auto signedIn = endpoint_.Call(LoginWithDeviceIdRequest{kTitle, "phone", true});
    EXPECT_TRUE(signedIn.ok());
    if (signedIn) ticket_ = signedIn.value().ticket;
  }

  std::map<std::string, std::string> StoredData() {
    const auto read = endpoint_.Call(GetUserDataRequest{}, ticket_);
    EXPECT_TRUE(read.ok());
    std::map<std::string, std::string> values;
    if (read) {
      for (const auto& [key, entry] : read.value().data) values[key] = entry.value;
    }
    return values;
  }

  TestHeaders Bearer() const { return {{"Authorization", "Bearer " + ticket_}}; }

  HttpEndpoint endpoint_;
  std::string ticket_;
};

// A valid update padded with whitespace to the given size, so only its size can refuse it.
std::string PaddedUpdate(std::size_t size) {
  std::string body = EncodeRequest(UpdateUserDataRequest{{{"k", "v"}}, {}, {}});
  body.insert(body.size() - 1, size - body.size(), ' ');
  return body;
}

TEST_F(BackendServerTest, ABodyOverTheLimitIsRefusedAndNothingKept) {
  const auto over = endpoint_.client().Post(kPath, Bearer(), PaddedUpdate(kBodyLimit + 1));
  ASSERT_TRUE(over);
  EXPECT_EQ(over->status, 413);
  EXPECT_EQ(DecodeError(Json::parse(over->body)).code, ErrorCode::TooLarge);
  EXPECT_THAT(StoredData(), IsEmpty());

  const auto at = endpoint_.client().Post(kPath, Bearer(), PaddedUpdate(kBodyLimit));
  ASSERT_TRUE(at);
  EXPECT_EQ(at->status, 200);
  EXPECT_EQ(StoredData(), (std::map<std::string, std::string>{{"k", "v"}}));
}

TEST_F(BackendServerTest, AnOversizedBodyIsRefusedBeforeItIsSent) {
  RawConnection client(endpoint_.port());
  ASSERT_TRUE(client.Send("POST " + kPath + " HTTP/1.1\r\nHost: test\r\nContent-Length: " +
                          std::to_string(64 * 1024 * 1024) + "\r\n\r\n"));
  const std::string answer = client.ReceiveUntilQuiet(kPatience);
  EXPECT_THAT(answer, StartsWith("HTTP/1.1 413"));
  EXPECT_THAT(answer, HasSubstr("TooLarge"));
}

TEST_F(BackendServerTest, AChunkedBodyIsRefusedOnceItPassesTheLimit) {
  RawConnection client(endpoint_.port());
  std::ostringstream chunk;
  chunk << std::hex << kBodyLimit << "\r\n" << std::string(kBodyLimit, ' ') << "\r\n";
  ASSERT_TRUE(client.Send(
      "POST " + kPath + " HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n{\r\n" +
      chunk.str()));
  const std::string answer = client.ReceiveUntilQuiet(kPatience);
  EXPECT_THAT(answer, StartsWith("HTTP/1.1 413"));
  EXPECT_THAT(StoredData(), IsEmpty());
}

TEST_F(BackendServerTest, PipelinedRequestsAreAnsweredInOrder) {
  RawConnection client(endpoint_.port());
  const std::string login = EncodeRequest(LoginWithDeviceIdRequest{kTitle, "tablet", true});
  ASSERT_TRUE(client.Send(
      HealthRequest() + "POST /v1/LoginWithDeviceId HTTP/1.1\r\nHost: test\r\nContent-Length: " +
      std::to_string(login.size()) + "\r\n\r\n" + login +
      "GET /nowhere HTTP/1.1\r\nHost: test\r\n\r\n" + "POST " + kPath +
      " HTTP/1.1\r\nHost: test\r\nContent-Length: 2\r\n\r\n{}" + HealthRequest("close")));
  const std::string received = client.ReceiveUntilQuiet(kPatience);
  EXPECT_EQ(Statuses(received), (std::vector<std::string>{"200", "200", "404", "401", "200"}));
  EXPECT_THAT(received, HasSubstr(R"({"data":{"playerId":)"));
}

TEST(BackendServerContinueTest, AClientThatAsksFirstIsToldToGoOn) {
  HttpEndpoint endpoint_;
  RawConnection client(endpoint_.port());
  const std::string login = EncodeRequest(LoginWithDeviceIdRequest{kTitle, "tablet", true});
  ASSERT_TRUE(
      client.Send("POST /v1/LoginWithDeviceId HTTP/1.1\r\nHost: test\r\nExpect: 100-continue\r\n"
                  "Content-Length: " +
                  std::to_string(login.size()) + "\r\n\r\n"));
  // The body time-out is far longer than this wait, so the connection is still open after it.
  EXPECT_EQ(client.ReceiveUntilQuiet(1s), "HTTP/1.1 100 Continue\r\n\r\n");
  ASSERT_TRUE(client.Send(login));
  EXPECT_THAT(client.ReceiveUntilQuiet(kPatience), StartsWith("HTTP/1.1 200"));
}

TEST_F(BackendServerTest, AmbiguousFramingIsRefusedWithTheReason) {
  const std::string body = R"({"titleId":"T1","deviceId":"x","createAccount":true})";
  const std::string size = std::to_string(body.size());
  const std::string framings[] = {
      "Content-Length: " + size + "\r\nContent-Length: 3\r\n",
      "Content-Length: " + size + ", 3\r\n",
      "Content-Length: " + size + "\r\nTransfer-Encoding: chunked\r\n",
      "Content-Length: -" + size + "\r\n",
      "Content-Length: 0x20\r\n",
  };
  for (const std::string& framing : framings) {
    RawConnection client(endpoint_.port());
    ASSERT_TRUE(client.Send("POST /v1/LoginWithDeviceId HTTP/1.1\r\nHost: test\r\n" + framing +
                            "\r\n" + body));
    const std::string answer = client.ReceiveUntilQuiet(kPatience);
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 400")) << framing;
    EXPECT_THAT(answer, HasSubstr("The request is malformed: ")) << framing;
  }
}

TEST_F(BackendServerTest, SlowAndSilentClientsAreCut) {
  struct Case {
    const char* what;
    std::string sent;
  };
  const Case cases[] = {
      {"silent", ""},
      {"headers never end", "POST " + kPath + " HTTP/1.1\r\nHost: te"},
      {"body never ends",
       "POST " + kPath + " HTTP/1.1\r\nHost: test\r\nContent-Length: 99\r\n\r\n{"},
      {"kept alive after an answer", HealthRequest()},
  };
  for (const Case& c : cases) {
    RawConnection client(endpoint_.port());
    ASSERT_TRUE(client.Send(c.sent));
    EXPECT_TRUE(client.ClosedByPeer(kPatience)) << c.what;
  }
}

TEST_F(BackendServerTest, ATricklingSenderIsCutAtTheHeaderTimeOut) {
  RawConnection client(endpoint_.port());
  const std::string request =
      "GET /health HTTP/1.1\r\nHost: test\r\nX-Slow: " + std::string(200, 'a') + "\r\n\r\n";
  bool cut = false;
  for (char c : request) {
    if (!client.Send(std::string_view(&c, 1)) || client.ClosedByPeer(50ms)) {
      cut = true;
      break;
    }
  }
  EXPECT_TRUE(cut) << "a request sent over " << request.size() * 50 << " ms was answered";
}

TEST(BackendServerLimitsTest, ConnectionsPastTheCapAreRefusedAtOnce) {
  server::ServerSettings settings = HttpEndpoint::TestServerSettings();
  settings.maxConnections = 3;
  HttpEndpoint endpoint_(settings);
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 3; ++i) {
    held.push_back(std::make_unique<RawConnection>(endpoint_.port()));
    ASSERT_TRUE(held.back()->Send("GET /health HTTP/1.1\r\nHost: test\r\n\r\n"));
    EXPECT_THAT(held.back()->ReceiveUntilQuiet(100ms), StartsWith("HTTP/1.1 200"));
  }
  RawConnection refused(endpoint_.port());
  EXPECT_TRUE(refused.ClosedByPeer(kPatience));

  held.clear();
  // The freed places take new connections again once the server has seen them close.
  bool answered = false;
  for (int attempt = 0; attempt < 50 && !answered; ++attempt) {
    RawConnection next(endpoint_.port());
    next.Send(HealthRequest("close"));
    answered = next.ReceiveUntilQuiet(200ms).starts_with("HTTP/1.1 200");
  }
  EXPECT_TRUE(answered);
}

// A storage that answers, but refuses writes while `refusing` is set, as on a full disk.
class WriteRefusingStorage : public Storage {
 public:
  explicit WriteRefusingStorage(std::unique_ptr<Storage> inner) : inner_(std::move(inner)) {}
  bool Run(Access access, const std::function<TransactionEnd(Transaction&)>& work) override {
    if (refusing && access == Access::Write) return false;
    return inner_->Run(access, work);
  }
  bool Reachable() override { return inner_->Reachable(); }

  std::atomic<bool> refusing = false;

 private:
  std::unique_ptr<Storage> inner_;
};

TEST(BackendServerReadinessTest, ReadyOnlyWhileTheStorageTakesWrites) {
  glint::test::TempFolder folder;
  WriteRefusingStorage* storage = nullptr;
  HttpEndpoint endpoint([&](Timestamp now, const ServiceLog& log) -> std::unique_ptr<Storage> {
    auto opened = SqliteStorage::Open(folder.path() / "service.db", now, log);
    if (!opened) return nullptr;
    auto refusing = std::make_unique<WriteRefusingStorage>(std::move(opened));
    storage = refusing.get();
    return refusing;
  });
  ASSERT_NE(storage, nullptr);
  struct Case {
    bool refusing;
    long health;
    long ready;
  };
  for (const Case c : {Case{false, 200, 200}, Case{true, 200, 503}, Case{false, 200, 200}}) {
    storage->refusing = c.refusing;
    const auto health = endpoint.client().Get("/health");
    const auto ready = endpoint.client().Get("/ready");
    ASSERT_TRUE(health && ready);
    EXPECT_EQ(health->status, c.health) << "refusing " << c.refusing;
    EXPECT_EQ(ready->status, c.ready) << "refusing " << c.refusing;
  }
}

// A storage whose writes wait until released, as a slow database would.
class HeldStorage : public Storage {
 public:
  explicit HeldStorage(std::unique_ptr<Storage> inner) : inner_(std::move(inner)) {}
  bool Run(Access access, const std::function<TransactionEnd(Transaction&)>& work) override {
    if (access == Access::Write && holding) {
      ++waiting;
      while (holding) std::this_thread::sleep_for(1ms);
    }
    return inner_->Run(access, work);
  }
  bool Reachable() override { return inner_->Reachable(); }

  std::atomic<bool> holding = false;
  std::atomic<int> waiting = 0;

 private:
  std::unique_ptr<Storage> inner_;
};

TEST(BackendServerStopTest, ASlowRequestHoldsNoSocketAndIsAnsweredBeforeTheStop) {
  glint::test::TempFolder folder;
  HeldStorage* storage = nullptr;
  HttpEndpoint endpoint([&](Timestamp now, const ServiceLog& log) -> std::unique_ptr<Storage> {
    auto opened = SqliteStorage::Open(folder.path() / "service.db", now, log);
    if (!opened) return nullptr;
    auto held = std::make_unique<HeldStorage>(std::move(opened));
    storage = held.get();
    return held;
  });
  ASSERT_NE(storage, nullptr);
  storage->holding = true;
  const std::string login = EncodeRequest(LoginWithDeviceIdRequest{kTitle, "slow", true});
  RawConnection slow(endpoint.port());
  ASSERT_TRUE(slow.Send("POST /v1/LoginWithDeviceId HTTP/1.1\r\nHost: test\r\nContent-Length: " +
                        std::to_string(login.size()) + "\r\n\r\n" + login));
  while (storage->waiting == 0) std::this_thread::sleep_for(1ms);

  // The held request occupies a worker, not the sockets.
  RawConnection idle(endpoint.port());
  RawConnection health(endpoint.port());
  ASSERT_TRUE(health.Send(HealthRequest("close")));
  EXPECT_THAT(health.ReceiveUntilQuiet(kPatience), StartsWith("HTTP/1.1 200"));

  std::thread stopping([&] { endpoint.StopServer(); });
  EXPECT_TRUE(idle.ClosedByPeer(kPatience));
  storage->holding = false;
  const std::string answer = slow.ReceiveUntilQuiet(kPatience);
  stopping.join();
  EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(answer, HasSubstr("Connection: close"));
}

TEST(BackendServerStopTest, AClientThatReadsNoAnswerIsCutAtTheStopTimeOut) {
  server::ServerSettings settings = HttpEndpoint::TestServerSettings();
  settings.stopTimeout = 300ms;
  HttpEndpoint endpoint(settings);
  RawConnection greedy(endpoint.port());
  // Far more answers than the socket buffers hold, so the server's writes block.
  std::string requests;
  for (int i = 0; i < 200000; ++i) requests += "GET /nowhere HTTP/1.1\r\nHost: t\r\n\r\n";
  std::thread sending([&] { greedy.Send(requests); });
  std::this_thread::sleep_for(200ms);
  endpoint.StopServer();
  EXPECT_TRUE(greedy.ClosedByPeer(kPatience));
  sending.join();
}

TEST_F(BackendServerTest, OnlyTheBearerTicketSignsARequestIn) {
  const std::string body = EncodeRequest(UpdateUserDataRequest{{{"k", "v"}}, {}, {}});
  const TestHeaders refused[] = {
      {},
      {{"Authorization", "Bearer "}},
      {{"Authorization", "Bearer forged.0123456789abcdef"}},
      {{"Authorization", "Bearer " + ticket_ + "0"}},
      {{"Authorization", "Basic " + ticket_}},
      {{"Authorization", ticket_}},
      {{"X-Ticket", ticket_}},
  };
  for (const TestHeaders& headers : refused) {
    const auto answer = endpoint_.client().Post(kPath, headers, body);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 401) << (headers.empty() ? "" : headers.begin()->second);
    EXPECT_EQ(DecodeError(Json::parse(answer->body)).code, ErrorCode::NotSignedIn);
  }
  EXPECT_THAT(StoredData(), IsEmpty());
}

TEST_F(BackendServerTest, HealthAndReadinessAnswerOnceTheStorageDoes) {
  for (const char* path : {"/health", "/ready"}) {
    const auto answer = endpoint_.client().Get(path);
    ASSERT_TRUE(answer) << path;
    EXPECT_EQ(answer->status, 200) << path;
  }
}

TEST_F(BackendServerTest, EachRequestLogsItsOperationAndStatusButNoSecret) {
  ASSERT_THAT(endpoint_.Call(UpdateUserDataRequest{{{"k", "hidden-value"}}, {}, {}}, ticket_),
              Succeeds());
  ASSERT_THAT(endpoint_.Call(GetUserDataRequest{}, "forged"), FailsWith(ErrorCode::NotSignedIn));
  endpoint_.client().Get("/ready");
  const auto lines = endpoint_.core().LogLines();
  EXPECT_THAT(lines, Contains(HasSubstr("POST UpdateUserData 200 ")));
  EXPECT_THAT(lines, Contains(HasSubstr("POST GetUserData 401 ")));
  EXPECT_THAT(lines, Contains(HasSubstr("GET /ready 200 ")));
  const std::string secret = ticket_.substr(ticket_.find('.') + 1);
  EXPECT_THAT(lines, Each(Not(HasSubstr(secret))));
  EXPECT_THAT(lines, Each(Not(HasSubstr("hidden-value"))));
}

}  // namespace
}  // namespace service::test
