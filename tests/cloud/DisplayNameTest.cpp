/*
 * Saves a nickname through ServerManager and checks who is told, in what order, and what name the
 * service then holds. Each test calls Boot, which also subscribes to onNameSaved, and then Save.
 * The two callbacks and the event append to the one list heard_, so its contents give both the
 * outcome and the order. The stored name is read from the service itself, not from the app.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DeviceOnService.h"
#include "backend/ServerManager.h"
#include "backend/facade/Login.h"
#include "engine/MemoryPreferences.h"

namespace glint::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

ServerManager& Server() { return *ServerManager::Instance(); }

class DisplayNameTest : public ::testing::TestWithParam<ServiceKind> {
 protected:
  // Boots the device, signed in unless the network is down, and listens for saved names.
  void Boot(bool networkDown = false) {
    // A device that never signed in would stay on the loading screen and retry while the network
    // is down, so the signed-out case starts as a returning one, which boots on its local copy.
    device_ =
        std::make_unique<DeviceOnService>(*service_, std::make_shared<engine::MemoryPreferences>(),
                                          networkDown ? Device::Returning : Device::NeverSignedIn);
    device_->network().down = networkDown;
    device_->app().RunFor(1.5);
    // Subscribed after boot, so heard_ holds nothing from the start-up itself.
    token_ = Server().onNameSaved.Subscribe([this] { heard_.push_back("onNameSaved"); });
  }

  // Saves the nickname and lets the answer arrive.
  void Save(const std::string& nickname) {
    Server().NameChanged(nickname);
    Server().SaveNameToServer([this] { heard_.push_back("result"); },
                              [this] { heard_.push_back("error"); });
    // The callbacks do not have to run inside the call above; these frames deliver the answer
    // before the test looks at heard_.
    device_->app().RunFrames(2);
  }

  // Signs in with the same device id to reach the same player, past the switched network, so its
  // sent count does not change. Failures come back as bracketed text, which then appears in the
  // failed comparison.
  std::string StoredDisplayName() {
    const auto signIn = service_->Call(service::LoginWithDeviceIdRequest{
        BackendIdentity{}.titleId, DeviceOnService::kDeviceId, false});
    if (!signIn) return "<not signed in: " + signIn.error().message + ">";
    const auto profile =
        service_->Call(service::GetPlayerProfileRequest{.playerId = signIn.value().playerId,
                                                        .showDisplayName = true},
                       signIn.value().ticket);
    if (!profile) return "<no profile: " + profile.error().message + ">";
    return profile.value().profile.displayName.value_or("<no display name>");
  }

  // Declared before device_ and so destroyed after it, since the device's network refers to this
  // service.
  std::unique_ptr<service::test::ServiceEndpoint> service_ = GetParam().start();
  std::unique_ptr<DeviceOnService> device_;
  std::vector<std::string> heard_;
  engine::Subscription token_;
};

TEST_P(DisplayNameTest, TheNicknameIsStoredAsItWasTypedThenTheCallerAndListenersHear) {
  Boot();
  // The ampersand would show up changed if the name were escaped on the way and stored like that.
  Save("Ana & Bo");
  EXPECT_THAT(heard_, ElementsAre("result", "onNameSaved"));
  EXPECT_EQ(StoredDisplayName(), "Ana & Bo");
}

TEST_P(DisplayNameTest, ARefusedNameReachesOnlyTheErrorCallback) {
  Boot();
  Save("ab");
  EXPECT_THAT(heard_, ElementsAre("error"));
  EXPECT_NE(StoredDisplayName(), "ab");
}

TEST_P(DisplayNameTest, SignedOutNothingIsSentAndNoOneHears) {
  Boot(/*networkDown=*/true);
  // Guards the premise: if the device were signed in, the checks below would test something else.
  ASSERT_FALSE(HalvethServer::Login::isLogged());
  const int sent = device_->network().sent;
  Save("Ana");
  EXPECT_EQ(device_->network().sent, sent);
  // Not even the error callback runs, unlike for a refused name.
  EXPECT_THAT(heard_, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Services, DisplayNameTest, ::testing::ValuesIn(kServiceKinds),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace glint::test
