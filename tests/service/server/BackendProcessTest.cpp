#include <sys/resource.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <memory>
#include <thread>

#include "BackendProcess.h"
#include "Conformance.h"
#include "RawConnection.h"
#include "SilentSocket.h"
#include "TempFolder.h"
#include "TestHttpClient.h"
#include "codec/JsonCodec.h"

namespace service::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using namespace std::chrono_literals;

constexpr int kSlowConnections = 1000;
constexpr int kIdleConnections = 5000;

// Room for every connection of the load case on both ends of loopback, with a margin.
bool RaiseDescriptorLimit(rlim_t wanted) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  if (limit.rlim_max < wanted) limit.rlim_max = wanted;  // only root may raise the hard limit
  limit.rlim_cur = limit.rlim_max;
  if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
  getrlimit(RLIMIT_NOFILE, &limit);
  return limit.rlim_cur >= wanted;
}

std::chrono::milliseconds TimeOfOneHealthCheck(int port) {
  const auto start = std::chrono::steady_clock::now();
  RawConnection client(port);
  client.Send("GET /health HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n");
  const std::string answer = client.ReceiveUntilQuiet(2s);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
  return took;
}

TEST(BackendProcessTest, SlowAndIdleCrowdsNeitherStallHealthNorTheStop) {
  // Each connection costs a descriptor here and one in the server.
  if (!RaiseDescriptorLimit(kSlowConnections + kIdleConnections + 512)) {
    GTEST_SKIP() << "this machine allows too few open files for the load";
  }
  glint::test::TempFolder folder;
  BackendProcess backend("sqlite:" + (folder.path() / "service.db").string(),
                         {"--listen", "127.0.0.1:0"}, (folder.path() / "log").string());
  const auto port = backend.WaitUntilListening();
  ASSERT_TRUE(port) << backend.Log();

  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < kSlowConnections; ++i) {
    slow.push_back(std::make_unique<RawConnection>(*port));
    slow.back()->Send("POST /v1/LoginWithDeviceId HTTP/1.1\r\n");
  }
  std::atomic<bool> trickling = true;
  std::thread trickler([&] {
    while (trickling) {
      for (auto& connection : slow) connection->Send("X");
      std::this_thread::sleep_for(100ms);
    }
  });
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (int i = 0; i < kIdleConnections; ++i) {
    idle.push_back(std::make_unique<RawConnection>(*port));
  }
  const auto opened = std::count_if(idle.begin(), idle.end(),
                                    [](const auto& connection) { return connection->connected(); });
  EXPECT_EQ(opened, kIdleConnections);

  // The median of a few checks, so one scheduling hiccup of a busy test machine does not count.
  std::vector<std::chrono::milliseconds> times;
  for (int i = 0; i < 5; ++i) times.push_back(TimeOfOneHealthCheck(*port));
  std::sort(times.begin(), times.end());
  EXPECT_LE(times[2], 100ms);

  backend.Signal(SIGTERM);
  const auto status = backend.WaitForExit(5s);
  trickling = false;
  trickler.join();
  ASSERT_TRUE(status) << "still running 5 s after SIGTERM";
  EXPECT_EQ(*status, 0) << backend.Log();
  EXPECT_THAT(backend.Log(), HasSubstr("Stopped"));
}

int FreePort() {
  glint::test::SilentSocket probe;
  const std::string url = probe.url();
  return std::stoi(url.substr(url.rfind(':') + 1));
}

TEST(BackendProcessTest, TheContentFolderIsServedAtTheAddressesItAnswers) {
  glint::test::TempFolder folder;
  const auto pack = folder.path() / "content" / kTitle / "packs" / "spring 1.zip";
  std::filesystem::create_directories(pack.parent_path());
  std::ofstream(pack, std::ios::binary) << "zip bytes";
  const int port = FreePort();
  BackendProcess backend("sqlite:" + (folder.path() / "service.db").string(),
                         {"--listen", "127.0.0.1:" + std::to_string(port), "--content-dir",
                          (folder.path() / "content").string()},
                         (folder.path() / "log").string());
  ASSERT_TRUE(backend.WaitUntilListening()) << backend.Log();

  TestHttpClient client(port);
  const auto signedIn = client.Post("/v1/LoginWithDeviceId", {},
                                    EncodeRequest(LoginWithDeviceIdRequest{kTitle, "phone", true}));
  ASSERT_TRUE(signedIn && signedIn->status == 200);
  const std::string ticket = Json::parse(signedIn->body)["data"]["ticket"];
  const TestHeaders bearer{{"Authorization", "Bearer " + ticket}};

  const auto found = client.Post("/v1/GetContentDownloadUrl", bearer,
                                 EncodeRequest(GetContentDownloadUrlRequest{"packs/spring 1.zip"}));
  ASSERT_TRUE(found);
  ASSERT_EQ(found->status, 200) << found->body;
  const std::string url = Json::parse(found->body)["data"]["url"];
  const std::string base = "http://127.0.0.1:" + std::to_string(port);
  ASSERT_THAT(url, StartsWith(base));
  const auto download = client.Get(url.substr(base.size()));
  ASSERT_TRUE(download);
  EXPECT_EQ(download->status, 200);
  EXPECT_EQ(download->body, "zip bytes");

  const auto missing = client.Post("/v1/GetContentDownloadUrl", bearer,
                                   EncodeRequest(GetContentDownloadUrlRequest{"packs/none.zip"}));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
  for (const char* path : {"/content/T1/packs/none.zip", "/content/T1/../../service.db",
                           "/content/T1/%2e%2e/%2e%2e/service.db"}) {
    const auto refused = client.Get(path);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 404) << path;
  }

  backend.Signal(SIGTERM);
  EXPECT_EQ(backend.WaitForExit(5s), 0);
}

}  // namespace
}  // namespace service::test
