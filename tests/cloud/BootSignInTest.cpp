/*
 * Checks how boot signs in and what it does when the service can't be reached. Each fixture test
 * runs against every service kind, with devices started one after another on one store, which
 * stands for restarts of the same install. A device that never signed in waits on the loading
 * screen and retries, and after some failures may go on offline; a returning one tries once and
 * starts on its local copy. A last test, outside the fixture, uses a socket that never answers.
 */
#include "backend/BootSignIn.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DeviceOnService.h"
#include "SilentSocket.h"
#include "backend/facade/Login.h"
#include "engine/MemoryPreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/Manager.h"
#include "frame/ResourceManager.h"
#include "hunt/ShinyManager.h"

namespace glint::test {
namespace {

using ::testing::Optional;

// Boot leaves 1 under this key once a sign-in has succeeded. Failed attempts and an offline run
// leave it absent.
constexpr const char* kSignedInOnceKey = "AYQMCBQAP283";
constexpr const char* kServerError = "Cannot reach the server. Trying again...";
constexpr const char* kReconnecting = "Reconnecting...";

std::string CurrentMenu() { return ResourceManager::Instance()->GetCurrentMenu(); }

// The text of a label on the current screens, or a note that there is none.
std::string TextAt(App& app, std::string_view path) {
  // A missing object or component gives a text that names the path, so a wrong path fails with a
  // readable message and can't pass for an empty label.
  const engine::GameObject* object = app.engine().scene().Find(path);
  const auto* text = object != nullptr ? object->GetComponent<engine::ui::Text>() : nullptr;
  return text != nullptr ? text->shownText() : "<no label at " + std::string(path) + ">";
}

std::string LoadingError(App& app) { return TextAt(app, "Menus/LoadingMenu/errorText"); }

class BootSignInTest : public ::testing::TestWithParam<ServiceKind> {
 protected:
  // Devices in the tests borrow the service by reference. They are locals of the test body, so
  // they are gone before the fixture releases it.
  std::unique_ptr<service::test::ServiceEndpoint> service_ = GetParam().start();
  std::shared_ptr<engine::Preferences> store_ = std::make_shared<engine::MemoryPreferences>();
};

TEST_P(BootSignInTest, AFirstStartSignsInMarksTheDeviceAndShowsThePlayerInTheOptions) {
  DeviceOnService device(*service_, store_, Device::NeverSignedIn);
  device.app().RunFor(1.5);
  EXPECT_EQ(CurrentMenu(), "MainMenu");
  EXPECT_THAT(store_->GetInt(kSignedInOnceKey), Optional(1));
  const std::string playerId = HalvethServer::Login::playerId();
  EXPECT_FALSE(playerId.empty());
  ResourceManager::Instance()->LoadPanel("OptionsPanel");
  device.app().RunFrames(1);
  EXPECT_EQ(TextAt(device.app(), "Panels/OptionsPanel/Card/supportIDText"),
            "Player ID: " + playerId);
}

TEST_P(BootSignInTest, ANeverSignedInDeviceRetriesEveryTwoSecondsUntilTheServiceAnswers) {
  DeviceOnService device(*service_, store_, Device::NeverSignedIn);
  // Cut before the test runs its first frame, so the attempt at 0 seconds fails as well.
  device.network().down = true;
  device.app().RunFrames(2);
  EXPECT_EQ(LoadingError(device.app()), kServerError);
  // Attempts at 0, 2, 4 and 6 seconds, each after the 2 s wait that follows a failure.
  device.app().RunFor(7.0);
  // Failed attempts count as sent. Seven seconds lie past the attempt at 6 and short of the one
  // due at 8, hence 4.
  EXPECT_EQ(device.network().sent, 4);
  EXPECT_EQ(CurrentMenu(), "LoadingMenu");
  // The progress value stands still while the sign-in is being retried.
  EXPECT_EQ(Manager::loadValue(), 0.2f);
  EXPECT_FALSE(store_->HasKey(kSignedInOnceKey));

  // The loop below goes frame by frame and stops at the one that sends the fifth request, since
  // the message is gone a frame later. Its limit of 90 frames ends the test with a failure, not a
  // hang, if no retry comes.
  device.network().down = false;
  // The next attempt says it is reconnecting while it waits for its answer.
  for (int frame = 0; frame < 90 && device.network().sent == 4; ++frame) device.app().RunFrames(1);
  EXPECT_EQ(LoadingError(device.app()), kReconnecting);
  device.app().RunFrames(1);
  EXPECT_EQ(LoadingError(device.app()), "");
  device.app().RunFor(1.5);
  EXPECT_EQ(CurrentMenu(), "MainMenu");
  EXPECT_THAT(store_->GetInt(kSignedInOnceKey), Optional(1));
}

// With no server, a first start is not stuck on the loading screen: after a few failures it
// may go on offline for this run, says so, and the next start tries to sign in again.
TEST_P(BootSignInTest, AfterAFewFailedFirstSignInsTheUserMayWorkOfflineForThisRun) {
  {
    DeviceOnService device(*service_, store_, Device::NeverSignedIn);
    device.network().down = true;
    // Looks the button up at each call, since it may not exist yet. It counts as offered when it
    // and all its parents are active, not merely present in the scene.
    const auto offered = [&device] {
      const engine::GameObject* button =
          device.app().engine().scene().Find("Menus/LoadingMenu/WorkOffline");
      return button != nullptr && button->ActiveInHierarchy();
    };
    device.app().RunFrames(2);
    EXPECT_FALSE(offered()) << "one failure is no reason to give up yet";
    // Failures at 0, 2 and 4 seconds.
    device.app().RunFor(4.5);
    // Has to stop the test on failure, because the button is dereferenced without a check below.
    ASSERT_TRUE(offered());
    EXPECT_EQ(device.network().sent, kFailuresBeforeOffline);
    device.app()
        .engine()
        .scene()
        .Find("Menus/LoadingMenu/WorkOffline")
        ->GetComponent<engine::ui::Button>()
        ->onClick();
    // Brings the run to about 6 seconds, when another attempt would have been due had the retries
    // gone on.
    device.app().RunFor(1.5);
    EXPECT_EQ(CurrentMenu(), "MainMenu");
    EXPECT_EQ(device.network().sent, kFailuresBeforeOffline) << "no more attempts in this run";
    EXPECT_FALSE(store_->HasKey(kSignedInOnceKey));
    EXPECT_EQ(TextAt(device.app(), "Notices/Notice/Card/Message"),
              "Working on this device only: signing in is tried again at the next start.");
    ShinyManager::Instance()->SetChain(9);
    // Going to the background saves the count, which the next device then finds in the shared
    // store.
    device.session().Pause(std::chrono::seconds(1));
  }
  // The network is up again and the mark is still absent, so this start signs in as a first one.
  // The offline count of 9 must survive meeting an account that has no saved hunt.
  DeviceOnService next(*service_, store_, Device::NeverSignedIn);
  next.app().RunFor(1.5);
  EXPECT_EQ(CurrentMenu(), "MainMenu");
  EXPECT_THAT(store_->GetInt(kSignedInOnceKey), Optional(1));
  EXPECT_EQ(ShinyManager::Instance()->chain(), 9) << "the offline run's hunt was kept";
}

TEST_P(BootSignInTest, ADeviceThatSignedInBeforeStartsOnItsLocalCopyWithoutTheService) {
  {
    DeviceOnService first(*service_, store_, Device::NeverSignedIn);
    first.app().RunFor(1.5);
    ShinyManager::Instance()->SetChain(12);
    first.session().Pause(std::chrono::seconds(1));
  }
  DeviceOnService device(*service_, store_, Device::Returning);
  device.network().down = true;
  device.app().RunFrames(2);
  // A returning device shows no server error on the loading screen, unlike a first start under the
  // same conditions.
  EXPECT_EQ(LoadingError(device.app()), "");
  device.app().RunFor(1.0);
  EXPECT_EQ(CurrentMenu(), "MainMenu");
  EXPECT_EQ(ShinyManager::Instance()->chain(), 12);
  // The one attempt at boot is not repeated while the app runs on.
  EXPECT_EQ(device.network().sent, 1);
}

INSTANTIATE_TEST_SUITE_P(Services, BootSignInTest, ::testing::ValuesIn(kServiceKinds),
                         [](const auto& info) { return info.param.name; });

// A server that takes the connection and never answers: the http transport's time-outs end
// the sign-in, so boot goes on with the local copy instead of waiting for ever.
TEST(BootOverASilentServerTest, TheSignInEndsOnItsTimeOutAndBootGoesOnWithTheLocalCopy) {
  SilentSocket silent;
  const auto store = std::make_shared<engine::MemoryPreferences>();
  // Stands in for a hunt saved by an earlier run. Reading 21 back shows that boot went on to load
  // the local copy.
  store->SetString("ShinyManager+UserData", R"({"chain":21})");
  AppSession session(store,
                     AppOptions{.backend = {service_client::BackendKind::Http, silent.url()}});
  session.app().RunFor(1.0);
  EXPECT_EQ(CurrentMenu(), "MainMenu");
  EXPECT_EQ(ShinyManager::Instance()->chain(), 21);
  // Shows that the sign-in was tried and ended in an error, since a boot that skipped it would
  // reach the same menu and count.
  EXPECT_THAT(session.Lines(engine::LogLevel::Error),
              ::testing::Contains(::testing::StartsWith("Login Error: ")));
}

}  // namespace
}  // namespace glint::test
