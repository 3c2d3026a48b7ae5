/*
 * Checks when an interstitial ad comes up as encounters are counted: time makes it due after 300
 * s, and the next count shows it. The tests move the app's clock forward, count an encounter and
 * look at how many times an ad was shown. A due ad that cannot be shown uses up its turn.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "AdSession.h"
#include "hunt/ShinyManager.h"
#include "timer/TimeManager.h"

namespace {

using glint::ShinyManager;
using glint::TimeManager;
using glint::test::AdSession;

constexpr const char* kShown = "ad interstitial show";

class InterstitialPacingTest : public ::testing::Test {
 protected:
  InterstitialPacingTest() { ads_.session().Boot(); }

  double Now() { return ads_.app().engine().time().time; }
  // Runs on to the given app time, then counts an encounter.
  void CountAt(double seconds) {
    // Run takes a length of time, so the target is turned into the distance from now.
    ads_.Run(seconds - Now());
    ShinyManager::Instance()->IncreaseChain();
    ads_.app().RunFrame();
  }

  AdSession ads_{{.fillRate = 1.0f, .latencySeconds = 0.5f}};
};

TEST_F(InterstitialPacingTest, TheFirstCountAfterFiveMinutesOfUseBringsUpTheInterstitial) {
  CountAt(299.0);
  EXPECT_EQ(ads_.Count(kShown), 0);
  // Due now, yet shown only with the next count.
  ads_.Run(30.0);
  EXPECT_EQ(ads_.Count(kShown), 0);
  CountAt(330.0);
  EXPECT_EQ(ads_.Count(kShown), 1);
}

TEST_F(InterstitialPacingTest, TheNextInterstitialNeedsAnotherFiveMinutes) {
  CountAt(300.1);
  ASSERT_EQ(ads_.Count(kShown), 1);
  const double shownAt = Now();
  ads_.Run(2.1);
  ASSERT_TRUE(ads_.Tap("CloseAd"));
  // The five minutes run from the showing, not the closing. Measured from the close, over 2 s
  // later, the count at 300.1 s would come too early.
  CountAt(shownAt + 299.0);
  EXPECT_EQ(ads_.Count(kShown), 1);
  CountAt(shownAt + 300.1);
  EXPECT_EQ(ads_.Count(kShown), 2);
}

TEST_F(InterstitialPacingTest, BackgroundTimeCountsInWholeSeconds) {
  ads_.session().Pause(std::chrono::milliseconds(90700));
  // The pause of 90.7 s counts as 90. With 209 s of frames that makes 299, not yet due; 2 s more
  // pass the limit.
  EXPECT_EQ(TimeManager::Instance()->currAdTime(), 90.0f);
  // 90 s in the background and 210 s of frames make the five minutes.
  CountAt(Now() + 209.0);
  EXPECT_EQ(ads_.Count(kShown), 0);
  CountAt(Now() + 2.0);
  EXPECT_EQ(ads_.Count(kShown), 1);
}

TEST(InterstitialPacingWithoutFillTest,
     ADueInterstitialThatIsNotLoadedIsSkippedAndTheClockStartsAgain) {
  AdSession unfilled({.fillRate = 0.0f, .latencySeconds = 0.5f});
  unfilled.session().Boot();
  unfilled.Run(301.0);
  ASSERT_TRUE(TimeManager::Instance()->adReady());
  ShinyManager::Instance()->IncreaseChain();
  unfilled.app().RunFrame();
  // The count met a due ad with none loaded, so nothing is shown and the wait starts from zero.
  EXPECT_EQ(unfilled.Count(kShown), 0);
  EXPECT_FALSE(TimeManager::Instance()->adReady());
  EXPECT_EQ(TimeManager::Instance()->currAdTime(), 0.0f);
}

}  // namespace
