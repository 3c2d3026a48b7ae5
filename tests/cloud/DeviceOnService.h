#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "AppSession.h"
#include "CoreEndpoint.h"
#include "HttpEndpoint.h"
#include "ServiceEndpoint.h"
#include "backend/facade/FacadeBinding.h"
#include "codec/JsonCodec.h"
#include "service/ServiceClient.h"
#include "service/Transport.h"

namespace glint::test {

// A network between the app and a test's service that the test can cut, wholly or for some
// operations. Each request is answered at once, in the call.
class SwitchedNetwork : public service_client::Transport {
 public:
  explicit SwitchedNetwork(service::test::ServiceEndpoint& endpoint) : endpoint_(endpoint) {}

  void Send(service::AnyRequest request, std::string ticket, service_client::Reply reply) override {
    const std::string_view operation = service::OperationName(request);
    ++sent;
    if (down || refused.contains(operation)) {
      reply(service::Fail(service::ErrorCode::Unreachable, "The test cut the network"));
      return;
    }
    if (CarriesTooLargeKey(request)) {
      reply(service::Fail(service::ErrorCode::TooLarge, "The test's service takes less"));
      return;
    }
    auto answer = endpoint_.Send(request, ticket);
    if (answersLost.contains(operation)) {
      reply(service::Fail(service::ErrorCode::Unreachable, "The test lost the answer"));
      return;
    }
    reply(std::move(answer));
  }

  bool down = false;
  // Operations that fail as if the network dropped them.
  std::set<std::string, std::less<>> refused;
  // Operations that the service carries out but whose answer never comes back.
  std::set<std::string, std::less<>> answersLost;
  // An update that carries any of these keys is refused as too large, as a service that takes
  // smaller values than this one would.
  std::set<std::string, std::less<>> tooLargeKeys;
  int sent = 0;

 private:
  bool CarriesTooLargeKey(const service::AnyRequest& request) const {
    const auto* update = std::get_if<service::UpdateUserDataRequest>(&request);
    if (update == nullptr) return false;
    for (const auto& [key, value] : update->data)
      if (tooLargeKeys.contains(key)) return true;
    return false;
  }

  service::test::ServiceEndpoint& endpoint_;
};

// One launch of the app on a device of the given store, whose backend is the service behind a
// switched network. The facade is bound to that network until the launch ends.
class DeviceOnService {
 public:
  static constexpr const char* kDeviceId = "phone-1";

  DeviceOnService(service::test::ServiceEndpoint& endpoint,
                  std::shared_ptr<engine::Preferences> store, Device device)
      : network_(endpoint),
        session_(std::move(store), {}, device),
        client_(network_, session_.app().engine().completions()),
        binding_(client_) {
    session_.platform().deviceFacts().uniqueIdentifier = kDeviceId;
  }

  AppSession& session() { return session_; }
  App& app() { return session_.app(); }
  SwitchedNetwork& network() { return network_; }

 private:
  SwitchedNetwork network_;
  AppSession session_;
  service_client::ServiceClient client_;
  FacadeBinding binding_;
};

// The service the tests run against: in this process, or behind an HTTP server on 127.0.0.1.
struct ServiceKind {
  std::string name;
  std::function<std::unique_ptr<service::test::ServiceEndpoint>()> start;
};

inline void PrintTo(const ServiceKind& kind, std::ostream* out) { *out << kind.name; }

inline const ServiceKind kServiceKinds[] = {
    {"InProcess", [] { return std::make_unique<service::test::CoreEndpoint>(); }},
    {"Http", [] { return std::make_unique<service::test::HttpEndpoint>(); }},
};

// The player's data of the test device as the service holds it.
inline std::map<std::string, service::UserDataEntry> CloudCopyOf(
    service::test::ServiceEndpoint& endpoint) {
  const auto signIn = endpoint.Call(service::LoginWithDeviceIdRequest{
      BackendIdentity{}.titleId, DeviceOnService::kDeviceId, false});
  EXPECT_TRUE(signIn) << signIn.error().message;
  if (!signIn) return {};
  const auto data = endpoint.Call(service::GetUserDataRequest{}, signIn.value().ticket);
  EXPECT_TRUE(data) << data.error().message;
  return data ? data.value().data : std::map<std::string, service::UserDataEntry>{};
}

}  // namespace glint::test
