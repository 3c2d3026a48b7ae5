/*
 * Checks that HttpTransport accepts an HTTPS server only when it can verify its certificate, using
 * a BackendServer in the same process. SetUp writes a fresh key and certificate, binds a port and
 * serves on a second thread; SignIn then makes one request with the case's own settings. TearDown
 * stops the server and joins the thread before the members go away.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "BackendServer.h"
#include "Completions.h"
#include "CoreEndpoint.h"
#include "SelfSignedCertificate.h"
#include "TempFolder.h"
#include "service/HttpTransport.h"

namespace service_client::test {
namespace {

// The core served over HTTPS only, with a certificate no system authority signed.
class HttpsTransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteSelfSignedCertificate(folder_.path()));
    server_.emplace(
        core_.service(), core_.storage(), core_.log(),
        server::TlsFiles{folder_.path() / "certificate.pem", folder_.path() / "key.pem"});
    ASSERT_TRUE(server_->valid());
    // Port 0 lets the system choose a free one, which Bind hands back for the URL.
    const auto port = server_->Bind("127.0.0.1", 0);
    ASSERT_TRUE(port);
    url_ = "https://127.0.0.1:" + std::to_string(*port);
    serving_ = std::thread([this] { server_->Serve(); });
    while (!server_->running()) std::this_thread::yield();
  }

  void TearDown() override {
    // TearDown also runs when an assertion ended SetUp early, and then there is no thread to join.
    if (!serving_.joinable()) return;
    server_->Stop();
    serving_.join();
  }

  Answer SignIn(HttpSettings settings) {
    settings.baseUrl = url_;
    HttpTransport transport(std::move(settings));
    std::optional<Answer> answer;
    engine::MainThreadQueue completions;
    transport.Send(service::LoginWithDeviceIdRequest{"T1", "phone", true}, "",
                   [&](Answer reply) { completions.Post([&, reply] { answer = reply; }); });
    DrainUntil(completions, [&] { return answer.has_value(); });
    return answer.value_or(service::Fail(service::ErrorCode::InvalidRequest, "no answer"));
  }

  glint::test::TempFolder folder_;
  service::test::CoreEndpoint core_;
  // Declared after core_, whose service, storage and log it is given, so it is destroyed before
  // them.
  std::optional<server::BackendServer> server_;
  std::string url_;
  std::thread serving_;
};

TEST_F(HttpsTransportTest, TrustsOnlyACertificateItCanVerify) {
  // A self-signed certificate is its own issuer, so naming it as the authority completes the
  // chain.
  const Answer trusted =
      SignIn({.caCertificateFile = (folder_.path() / "certificate.pem").string()});
  EXPECT_TRUE(trusted.ok()) << trusted.error().message;

  const Answer unverified = SignIn({});
  ASSERT_FALSE(unverified.ok());
  EXPECT_EQ(unverified.error().code, service::ErrorCode::Unreachable);
}

}  // namespace
}  // namespace service_client::test
