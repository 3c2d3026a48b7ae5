/*
 * Drives AdsManager through a booted app to check interstitial loading and retries, rewarded video
 * outcomes and the room the banner takes. Each test builds an AdSession with a chosen fill rate
 * and latency, moves its time on by seconds or frames, then looks at the recorded effect lines,
 * the shown controls and the manager's answers. The manager is reached through a static instance,
 * so the session is created before the first call to it.
 */
#include "ads/AdsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdSession.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ReferenceCanvas.h"

namespace {

using glint::AdsManager;
using glint::test::AdSession;

// A load answers after 0.5 s, which is why the tests wait 0.6 s for one.
constexpr ads::AdSettings kAlwaysFilled{.fillRate = 1.0f, .latencySeconds = 0.5f};
constexpr ads::AdSettings kNeverFilled{.fillRate = 0.0f, .latencySeconds = 0.0f};

constexpr const char* kVideoRequested = R"(analytics VideoRequested {"video_type":"Bonus"})";

AdsManager& Ads() { return *AdsManager::Instance(); }

TEST(AdsManagerTest, FailuresWhileARetryIsPendingStartNoSecondRetry) {
  AdSession ads(kNeverFilled);
  ads.app().RunFrames(3);
  ASSERT_EQ(ads.Count("ad interstitial failed"), 1);
  // Two more failures inside the same second.
  Ads().InterstitialHandleOnAdFailedToLoad("No fill");
  Ads().InterstitialHandleOnAdFailedToLoad("No fill");
  // Passes the one-second retry delay once: a single retry takes the count from 1 to 2, while one
  // retry for each of the three failures would take it to 4.
  ads.Run(1.2);
  EXPECT_EQ(ads.Count("ad interstitial failed"), 2);
  // Retries go on as long as loads fail.
  ads.Run(1.0);
  EXPECT_EQ(ads.Count("ad interstitial failed"), 3);
}

TEST(AdsManagerTest, AClosedInterstitialRequestsTheNextOneAtOnce) {
  AdSession ads(kAlwaysFilled);
  ads.session().Boot();
  ASSERT_TRUE(Ads().IsInterstitalLoaded());
  Ads().ShowInterstitial();
  EXPECT_FALSE(Ads().IsInterstitalLoaded());
  ads.Run(1.9);
  EXPECT_FALSE(ads.Shown("CloseAd")) << "the close control waits 2 s";
  // Brings the time since the show to 2.1 s, just past the 2 s for which the close control is held
  // back.
  ads.Run(0.2);
  ASSERT_TRUE(ads.Tap("CloseAd"));
  ads.app().RunFrame();
  EXPECT_EQ(ads.Count("ad interstitial closed"), 1);
  EXPECT_FALSE(ads.Shown("HouseInterstitial"));
  // Nothing here asks for another ad, so the second "loaded" line can only come from the request
  // made on closing.
  ads.Run(0.6);
  EXPECT_TRUE(Ads().IsInterstitalLoaded());
  EXPECT_EQ(ads.Count("ad interstitial loaded"), 2);
}

TEST(AdsManagerTest, ShowingWithoutALoadedInterstitialShowsNothing) {
  AdSession ads(kNeverFilled);
  ads.session().Boot();
  Ads().ShowInterstitial();
  ads.app().RunFrame();
  EXPECT_EQ(ads.Count("ad interstitial show"), 0);
  EXPECT_FALSE(ads.Shown("HouseInterstitial"));
}

// A rewarded video subscribed to and loaded, so the next show plays it.
class RewardedVideoTest : public ::testing::Test {
 protected:
  // The subscriptions come before Load, so the "being loaded" notice of that first call is
  // recorded in outcomes_ as well.
  RewardedVideoTest() {
    ads_.session().Boot();
    Ads().RewardVideoEventsSubscription();
    subscriptions_.push_back(Ads().onAdCompleted.Subscribe(
        [this](const std::string& title) { outcomes_.push_back("completed " + title); }));
    subscriptions_.push_back(Ads().onAdSkipped.Subscribe(
        [this](const std::string& title) { outcomes_.push_back("skipped " + title); }));
    subscriptions_.push_back(
        Ads().onVideoIsBeingLoaded.Subscribe([this] { outcomes_.push_back("being loaded"); }));
    Load();
  }

  void Load() {
    // Nothing is loaded yet, so this call plays no video and gives no reward; it only starts a
    // load, and its title reaches no outcome.
    Ads().ShowRewardBasedVideo([this] { ++rewards_; }, "unused");
    ads_.Run(1.7);
  }
  void Show(const std::string& title) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
    // checks still run.
    ASSERT_TRUE(Ads().IsRewardBasedVideoLoaded());
    Ads().ShowRewardBasedVideo([this] { ++rewards_; }, title);
  }
  // Closes the video early, or lets it run to its end.
  void Close() { ASSERT_TRUE(ads_.Tap("CloseVideo")); }
  // Long enough for a whole video even when called straight after Show.
  void Finish() { ads_.Run(5.1); }

  AdSession ads_{kAlwaysFilled};
  std::vector<std::string> outcomes_;
  int rewards_ = 0;
  // Declared last and so destroyed first, while the members its callbacks write to still exist.
  engine::Subscriptions subscriptions_;
};

TEST_F(RewardedVideoTest, AShowWithNothingLoadedLoadsOneForLater) {
  EXPECT_EQ(outcomes_, std::vector<std::string>{"being loaded"});
  EXPECT_TRUE(Ads().IsRewardBasedVideoLoaded());
  EXPECT_EQ(rewards_, 0);
}

TEST_F(RewardedVideoTest, TheOutcomeFollowsTheCloseByOneFrame) {
  struct Case {
    const char* what;
    bool runToTheEnd;
    std::string outcome;
    int rewards;
  };
  for (const Case& c : {Case{"watched", true, "completed Bonus", 1},
                        Case{"closed early", false, "skipped Bonus", 0}}) {
    SCOPED_TRACE(c.what);
    // Both cases share one session, so what the constructor or the case before left behind is
    // cleared first.
    outcomes_.clear();
    rewards_ = 0;
    // Effect lines pile up over the session, so the check below compares the growth since this
    // point.
    const long reported = ads_.Count(kVideoRequested);
    Show("Bonus");
    ads_.Run(1.0);
    if (c.runToTheEnd) {
      Finish();
    } else {
      Close();
      // The close notice arrives in this frame, the outcome in the next.
      ads_.app().RunFrame();
      EXPECT_TRUE(outcomes_.empty());
      ads_.app().RunFrame();
    }
    EXPECT_EQ(outcomes_, std::vector<std::string>{c.outcome});
    EXPECT_EQ(rewards_, c.rewards);
    // One number serves both checks: a watched video gives one reward and one analytics line, a
    // skipped one gives neither.
    EXPECT_EQ(ads_.Count(kVideoRequested) - reported, c.rewards);
    // The next video loads on the close.
    ads_.Run(0.6);
  }
}

TEST_F(RewardedVideoTest, AnEarnedRewardIsNotGivenAgainByALaterSkippedShow) {
  Show("First");
  Finish();
  ASSERT_EQ(rewards_, 1);
  // Lets the video requested on the close finish loading, which Show requires.
  ads_.Run(0.6);
  Show("Second");
  ads_.Run(1.0);
  Close();
  ads_.Run(0.2);
  // A reward still remembered from the first video would make this 2.
  EXPECT_EQ(rewards_, 1);
  EXPECT_EQ(outcomes_.back(), "skipped Second");
}

TEST_F(RewardedVideoTest, WasInAddTellsOfAShownVideoOnce) {
  EXPECT_FALSE(Ads().WasInAdd());
  Show("Bonus");
  EXPECT_TRUE(Ads().WasInAdd());
  // Asking clears the answer, so the second call is false although the same video is still the
  // last one shown.
  EXPECT_FALSE(Ads().WasInAdd());
}

TEST_F(RewardedVideoTest, ASecondShowWhileOneIsPendingIsIgnored) {
  Show("Bonus");
  // The reward of 10 tells the callbacks apart: the total is 1 if only the first ran, 10 if the
  // second replaced it and 11 if both ran.
  Ads().ShowRewardBasedVideo([this] { rewards_ += 10; }, "Other");
  ads_.app().RunFrame();
  EXPECT_EQ(ads_.Count("ad rewarded show"), 1);
  Finish();
  EXPECT_EQ(outcomes_.back(), "completed Bonus");
  EXPECT_EQ(rewards_, 1);
}

// While the banner shows, the screens end above it: every control is still there to tap.
TEST(BannerTest, TheScreensLeaveTheBannersHeightFreeWhileItShows) {
  AdSession ads(kAlwaysFilled);
  ads.session().Boot();
  engine::Scene& scene = ads.app().engine().scene();
  const auto bottomOf = [&scene](const char* path) {
    const engine::GameObject* object = scene.Find(path);
    return object != nullptr ? engine::ui::RectTransform::RectOf(*object).bottom() : -1.0f;
  };
  // Taken before any banner is requested, to show at the end that hiding it puts the layout back
  // exactly.
  const float before = bottomOf("Menus/MainMenu/Footer/EndChain");
  Ads().RequestBanner();
  ads.Run(0.6);
  ASSERT_TRUE(ads.Shown("HouseBanner"));
  // Here y is the top edge and grows downwards, so a control is clear of the banner when its
  // bottom is no greater than this.
  const float bannerTop = engine::ui::RectTransform::RectOf(*scene.Find("Ads/HouseBanner")).y;
  for (const char* control :
       {"Menus/MainMenu/Footer/EndChain", "Menus/MainMenu/Footer/OpenChainMenu"})
    EXPECT_LE(bottomOf(control), bannerTop) << control;
  // The window keeps the banner's band besides the screens' whole height, so nothing on them
  // has to move over anything else.
  EXPECT_FLOAT_EQ(engine::ui::RectTransform::RectOf(*scene.Find("Menus")).height,
                  engine::ui::kReferenceSize.y);
  // The upper card must end before the lower one begins, which would fail if the screens were
  // squeezed to make room.
  EXPECT_LE(bottomOf("Menus/MainMenu/GameUI/ChanceCard"),
            engine::ui::RectTransform::RectOf(*scene.Find("Menus/MainMenu/GameUI/PPCard")).y);
  Ads().HideBanner();
  ads.app().RunFrame();
  EXPECT_FLOAT_EQ(bottomOf("Menus/MainMenu/Footer/EndChain"), before);
}

TEST(BannerTest, TheBannerHasHeightOnlyWhileShown) {
  AdSession ads(kAlwaysFilled);
  ads.session().Boot();
  EXPECT_EQ(Ads().GetBannerHeight(), 0) << "no banner is requested by itself";
  // Having no banner yet does not count as hidden; the answer turns true only after HideBanner
  // below.
  EXPECT_FALSE(Ads().BannerHidden());
  Ads().RequestBanner();
  ads.Run(0.6);
  EXPECT_TRUE(ads.Shown("HouseBanner"));
  EXPECT_EQ(Ads().GetBannerHeight(), 150);
  Ads().HideBanner();
  ads.app().RunFrame();
  EXPECT_TRUE(Ads().BannerHidden());
  EXPECT_EQ(Ads().GetBannerHeight(), 0);
  EXPECT_FALSE(ads.Shown("HouseBanner"));
}

}  // namespace
