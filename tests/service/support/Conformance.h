#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ServiceEndpoint.h"

namespace service::test {

inline constexpr const char* kTitle = "T1";

struct SignedIn {
  std::string playerId;
  std::string ticket;
};

// One way of running the service that the cases are run against.
struct EndpointKind {
  std::string name;
  std::function<std::unique_ptr<ServiceEndpoint>()> make;
  // Why this machine cannot run it (empty when it can); its cases are then skipped.
  std::function<std::string()> unavailable = [] { return std::string(); };
};

inline void PrintTo(const EndpointKind& kind, std::ostream* out) { *out << kind.name; }

// Every way there is; each conformance suite runs once per entry.
const std::vector<EndpointKind>& EndpointKinds();

inline std::string EndpointName(const ::testing::TestParamInfo<EndpointKind>& info) {
  return info.param.name;
}

// Runs every case of the suite once per endpoint kind.
#define GLINT_CONFORMANCE_SUITE(Suite) \
  INSTANTIATE_TEST_SUITE_P(Endpoints, Suite, ::testing::ValuesIn(EndpointKinds()), EndpointName)

// The service's behaviour, whatever carries it: every case sends operations through the
// endpoint the parameter builds.
class ServiceConformance : public ::testing::TestWithParam<EndpointKind> {
 protected:
  ServiceConformance()
      : skipReason_(GetParam().unavailable()),
        endpoint_(skipReason_.empty() ? GetParam().make() : nullptr) {}

  // A fixture that sets more up first calls this and returns when IsSkipped().
  void SetUp() override {
    if (!skipReason_.empty()) GTEST_SKIP() << skipReason_;
  }

  template <typename R>
  Outcome<typename R::Result> Call(const R& request, std::string_view ticket = {}) {
    return endpoint_->Call(request, ticket);
  }

  // The same from another client address of 127.0.0.0/8.
  template <typename R>
  Outcome<typename R::Result> CallFrom(std::string_view clientAddress, const R& request,
                                       std::string_view ticket = {}) {
    return endpoint_->CallFrom(clientAddress, request, ticket);
  }

  // A new account on the device, signed in.
  SignedIn NewPlayer(const std::string& deviceId) {
    auto result = Call(LoginWithDeviceIdRequest{kTitle, deviceId, true});
    EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
    return result.ok() ? SignedIn{result.value().playerId, result.value().ticket} : SignedIn{};
  }

  // A new account with a user name, e-mail and password.
  SignedIn NewPasswordPlayer(const std::string& name, const std::string& password) {
    SignedIn player = NewPlayer("device-" + name);
    auto added =
        Call(AddUsernamePasswordRequest{name, password, name + "@example.test"}, player.ticket);
    EXPECT_TRUE(added.ok()) << (added.ok() ? "" : added.error().message);
    return player;
  }

  ServiceEndpoint& endpoint() { return *endpoint_; }

 private:
  std::string skipReason_;
  std::unique_ptr<ServiceEndpoint> endpoint_;
};

// Passes when the outcome is the error with that code.
MATCHER_P(FailsWith, code, "fails with " + std::string(ErrorCodeName(code))) {
  if (arg.ok()) {
    *result_listener << "succeeded";
    return false;
  }
  *result_listener << "failed with " << ErrorCodeName(arg.error().code) << ": "
                   << arg.error().message;
  return arg.error().code == code;
}

// Passes on success, and shows the error otherwise.
MATCHER(Succeeds, "succeeds") {
  if (!arg.ok()) {
    *result_listener << "failed with " << ErrorCodeName(arg.error().code) << ": "
                     << arg.error().message;
  }
  return arg.ok();
}

}  // namespace service::test
