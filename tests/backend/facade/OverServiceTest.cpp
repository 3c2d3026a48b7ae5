/*
 * Exercises the facade against real services instead of recorded answers, running each test once
 * over an embedded transport on a temporary folder and once over HTTP to a local endpoint. The
 * fixture starts the service and binds the facade to its transport. A test then issues a call and
 * pumps with DrainUntil until a callback sets a flag it captured by reference. Tests that touch a
 * player's data sign in first, since the service refuses them without a session.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "FacadeFixture.h"
#include "HttpEndpoint.h"
#include "TempFolder.h"
#include "backend/facade/Data.h"
#include "backend/facade/Login.h"
#include "backend/facade/User.h"
#include "service/EmbeddedTransport.h"
#include "service/HttpTransport.h"

namespace glint::test {
namespace {

using ::testing::Contains;
using ::testing::StartsWith;
using Login = HalvethServer::Login;
using Data = HalvethServer::Data::Client;

// A real service: in this process over a SQLite file, or behind a server on 127.0.0.1.
struct Service {
  // Members are destroyed in reverse order, so the transport goes first, before the server or
  // folder it works over. Each kind fills only one of those two.
  std::unique_ptr<TempFolder> folder;
  std::unique_ptr<service::test::HttpEndpoint> server;
  std::unique_ptr<service_client::Transport> transport;
};

struct ServiceKind {
  std::string name;
  std::function<Service(const service::ServiceLog&)> start;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the kind's name for the
// parameter.
void PrintTo(const ServiceKind& kind, std::ostream* out) { *out << kind.name; }

const ServiceKind kServices[] = {
    {"Embedded",
     [](const service::ServiceLog& log) {
       Service service;
       service.folder = std::make_unique<TempFolder>();
       service.transport = service_client::EmbeddedTransport::Open(service.folder->path(), log);
       return service;
     }},
    {"Http",
     [](const service::ServiceLog&) {
       Service service;
       service.server = std::make_unique<service::test::HttpEndpoint>();
       // The endpoint must already exist here, because the address is built from the port it
       // reports.
       service.transport =
           std::make_unique<service_client::HttpTransport>(service_client::HttpSettings{
               .baseUrl = "http://127.0.0.1:" + std::to_string(service.server->port())});
       return service;
     }},
};

class OverServiceTest : public FacadeFixture, public ::testing::WithParamInterface<ServiceKind> {
 protected:
  OverServiceTest() : service_(GetParam().start(serviceLog_)) {
    // A service that did not start leaves the transport null and nothing bound; each test asserts
    // on the transport before using the facade.
    if (service_.transport) BindTo(*service_.transport);
  }

  // Signs this device in and waits for the answer; true on success.
  bool SignIn(bool createAccount = true) {
    // Either callback ends the wait, but only the success one sets the result, so a refusal
    // returns false.
    bool ended = false;
    bool succeeded = false;
    Login::Android(
        createAccount,
        [&] {
          ended = true;
          succeeded = true;
        },
        [&] { ended = true; });
    DrainUntil([&] { return ended; });
    return succeeded;
  }

  // Declared before service_ because members are initialized in declaration order and starting the
  // service takes this log.
  service::ServiceLog serviceLog_{[](service::LogLevel, std::string_view) {}};
  Service service_;
};

TEST_P(OverServiceTest, ANewDeviceSignsInOnceItMayCreateItsAccount) {
  ASSERT_TRUE(service_.transport);
  EXPECT_FALSE(SignIn(false)) << "no account exists for the device yet";
  EXPECT_FALSE(Login::isLogged());
  EXPECT_EQ(Login::playerId(), "");
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_EQ(log_[0].level, engine::LogLevel::Error);
  EXPECT_THAT(log_[0].text, StartsWith("Login Error: "));

  ASSERT_TRUE(SignIn());
  EXPECT_TRUE(Login::isLogged());
  const std::string player = Login::playerId();
  EXPECT_FALSE(player.empty());
  EXPECT_EQ(log_.back(),
            Info("Login: player " + player + ", new account: yes, last sign-in: none"));

  // Creation is not allowed this time, so success means the account made above was found again.
  ASSERT_TRUE(SignIn(false));
  EXPECT_EQ(Login::playerId(), player) << "the same device is the same player";
}

TEST_P(OverServiceTest, SavedUserDataComesBack) {
  ASSERT_TRUE(service_.transport);
  ASSERT_TRUE(SignIn());
  // The save is not waited for; the read follows at once and must already see both keys. Only the
  // read's callback ends the drain.
  Data::SetUserData({{"ShinyManager+UserData", R"({"ch":7})"}, {"TimeManager+UserData", "{}"}});
  std::optional<Data::UserDataMap> loaded;
  Data::GetUserData([&](const Data::UserDataMap& data) { loaded = data; });
  DrainUntil([&] { return loaded.has_value(); });

  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->size(), 2u);
  EXPECT_EQ(loaded->at("ShinyManager+UserData").value, R"({"ch":7})");
  EXPECT_THAT(log_, Contains(Info("Successfully updated user data")));
  EXPECT_EQ(log_.back(), Info("Completed!"));
}

TEST_P(OverServiceTest, AnAppWithNoTitleDataEndsOnTheErrorCallback) {
  ASSERT_TRUE(service_.transport);
  ASSERT_TRUE(SignIn());
  bool ended = false;
  bool loaded = false;
  // Both callbacks set ended, so the wait stops either way and loaded tells which one ran.
  Data::GetTitlesData([&](const Data::TitleDataMap&) { ended = loaded = true; },
                      [&] { ended = true; });
  DrainUntil([&] { return ended; });
  EXPECT_FALSE(loaded);
  EXPECT_EQ(log_.back(), Info("No keys"));
}

TEST_P(OverServiceTest, ReadingUserDataBeforeSigningInIsRefused) {
  ASSERT_TRUE(service_.transport);
  bool failed = false;
  Data::GetUserData([](const Data::UserDataMap&) {}, [&] { failed = true; });
  DrainUntil([&] { return failed; });
  ASSERT_TRUE(failed);
  EXPECT_THAT(log_.back().text, StartsWith("Error: "));
}

TEST_P(OverServiceTest, TheDisplayNameIsStoredAsTheServiceAnswers) {
  ASSERT_TRUE(service_.transport);
  ASSERT_TRUE(SignIn());
  bool saved = false;
  HalvethServer::User::Client::UpdateDisplayName("Ann the Hunter", [&] { saved = true; });
  DrainUntil([&] { return saved; });
  EXPECT_EQ(log_.back(), Info("The player's display name is now: Ann the Hunter"));

  bool refused = false;
  // A one-letter name is refused by the service itself, and the empty success callback must be
  // tolerated.
  HalvethServer::User::Client::UpdateDisplayName("A", {}, [&] { refused = true; });
  DrainUntil([&] { return refused; });
  EXPECT_EQ(log_.back().level, engine::LogLevel::Error);
}

INSTANTIATE_TEST_SUITE_P(Services, OverServiceTest, ::testing::ValuesIn(kServices),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace glint::test
